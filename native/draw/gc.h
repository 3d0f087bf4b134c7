// The graphics contexts through which windows are drawn.
#pragma once

#include "zeb/types.h"

struct _XGC;  // Xlib's GC

namespace zeb {

// Makes the window's screen current and answers that screen's drawing context, creating the
// screen's contexts first when it has none; NULL without a display.
_XGC* zebki_dwin_get_draw_gc(WINDOW win);

// The pixels of colours in the palette (NULL: the default one), through the caches of the
// drawing context: the foreground and the background.
unsigned long zebki_dwin_fg_pixel(PALETTE palette, COLOR color);
unsigned long zebki_dwin_bg_pixel(PALETTE palette, COLOR color);

}  // namespace zeb
