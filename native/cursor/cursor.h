// Mouse cursors: eleven built-in shapes and the application's cursors from its resource
// table, each made on first use and kept until drawing ends.
#pragma once

#include "core/window/record.h"

namespace zeb {

// The built-in cursors that have their own bitmaps.
constexpr short kWaitCursor = 4;
constexpr short kHelpCursor = 5;
constexpr short kLastBuiltInCursor = 10;

// Forgets every built-in cursor and reads the two cursor colours; drawing initialisation.
void zebki_cursor_init();
// Frees the application's cursors with their list and every built-in cursor made.
void zebki_cursor_free();
// The built-in cursor (0 to 10), made on first use on the drawable's screen (the default
// screen for 0). A larger id is fatal and answers 0.
XResourceId zebki_cursor_find(short id, XResourceId drawable);
// Defines the cursor on the X window and flushes; an application cursor (above 10) is made
// from the resource table the first time. A negative id or a missing cursor is fatal.
int zebki_cursor_install(XResourceId window, short id);

}  // namespace zeb
