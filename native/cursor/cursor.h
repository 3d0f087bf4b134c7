// Mouse cursors of windows.
#pragma once

#include "core/window/record.h"

namespace zeb {

// Defines the cursor of that id on the X window and flushes the display.
int zebki_cursor_install(XResourceId window, int id);

}  // namespace zeb
