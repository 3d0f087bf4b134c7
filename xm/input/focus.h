// The keyboard focus.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Forgets the focus window when it is this one; its record is being freed.
void zebxi_register_destroy_focus(WINDOW win);

}  // namespace zeb
