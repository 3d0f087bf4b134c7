// Palettes inside the toolkit.
#pragma once

#include "zeb/types.h"

namespace zeb {

// The slot that holds the default palette; the native layer fills it per screen.
PALETTE* zebv_get_default_palette_ptr();
// Lets a palette that was marked permanent be destroyed.
void palette_clear_permanent(PALETTE palette);

}  // namespace zeb
