// The graphics contexts through which windows are drawn.
#pragma once

#include "zeb/types.h"

struct _XGC;  // Xlib's GC

namespace zeb {

// Makes the window's screen current and answers that screen's drawing context, creating the
// screen's contexts first when it has none; NULL without a display.
_XGC* zebki_dwin_get_draw_gc(WINDOW win);
// Frees the font cache, the X fonts and the cursors at shut-down.
void zebki_dwin_draw_free();

}  // namespace zeb
