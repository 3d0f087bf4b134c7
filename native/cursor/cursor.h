// The mouse cursors of windows.
#pragma once

namespace zeb {

// Empties the built-in cursor slots and reads the cursor colours; called when drawing starts.
void zebki_cursor_init();
// Frees every cursor made.
void zebki_cursor_free();

}  // namespace zeb
