// What the clipboard needs to hear from the rest of the toolkit.
#pragma once

#include "zeb/types.h"

namespace zeb {

// A picture is being destroyed: when it is the one this process put last, a handle that
// comes back through the clipboard no longer names it.
void zebxi_cb_forget_picture(PICTURE picture);

}  // namespace zeb
