// The mouse cursors of windows.
#pragma once

#include "core/window/record.h"

namespace zeb {

// Empties the built-in cursor slots and reads the cursor colours; called when drawing starts.
void zebki_cursor_init();
// Frees every cursor made.
void zebki_cursor_free();
// Defines the cursor of that id on the X window and flushes the display.
int zebki_cursor_install(XResourceId window, int id);

}  // namespace zeb
