// The gallery's editor: a document window of its own with a text edit, scroll bars, and the
// File and Edit menus of its menu bar.
#pragma once

#include "zeb/types.h"

// Opens an editor window under the parent, holding the file of the path when one is given.
// The window, or NULL when it cannot be made.
WINDOW open_editor(WINDOW parent, const char* path);
