// Window destruction and the busy cursor.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Whether the busy cursor covers the windows.
BOOLEAN zebxi_wait_cursor_on();
// Shows or removes the busy cursor over every top-level window and dialog.
void zebxi_set_wait_cursors(BOOLEAN on);

}  // namespace zeb
