// Mouse events and the pointer trap.
#pragma once

#include "zeb/types.h"

namespace zeb {

// The window that traps the pointer, NULL for none.
WINDOW zebxi_get_trapped_window();
// A window is being destroyed: a trap it holds is released, and when it is the last mouse
// window it is forgotten, so that a running trap takes its own window and the pointer's
// position as a new trap does.
void zebxi_mouse_forget_window(WINDOW win);

}  // namespace zeb
