// The drawing state of the screens: the graphics contexts through which windows are drawn,
// the grey stipples, and the loading of a window's tools, mode and clip into the drawing
// context before a primitive draws.
#pragma once

#include "core/window/record.h"
#include "zeb/dwin.h"
#include "zeb/types.h"

namespace zeb {

using GcRef = _XGC*;

// Three one-bit 16 by 16 pixmaps that stand in for greys on a one-bit screen; all 0 on
// deeper screens. Never freed.
struct Stipples {
    XResourceId light_gray;
    XResourceId gray;
    XResourceId dark_gray;
};

// The stipples of the current screen; switched with the screen.
extern Stipples* zeb_current_stipples;

// Start-up: the default screen's stipples, the font cache, the X font database and the
// cursors. Shut-down undoes it; the contexts go with the screens (zebki_dwin_free_gc).
void zebki_dwin_draw_init();
void zebki_dwin_draw_free();
void zebki_dwin_free_gc(GcRef gc);

// Fills the record (or a new one, owned by the caller, when it is NULL) with the stipples of
// the X screen; NULL when memory fails.
Stipples* zebki_dwin_init_stipples(int screen, Stipples* stipples);
// The default screen's stipples, which drawing's initialisation fills.
Stipples* zebki_dwin_default_stipples();
// Makes the two contexts of an X screen: GXcopy, black on white, butt caps, miter joins. A
// context that X cannot make is a fatal internal assertion.
void zebki_dwin_create_gc(int screen, GcRef* draw, GcRef* copy);
// Makes the window's screen current and answers that screen's drawing context, creating the
// screen's contexts first when it has none; NULL without a display.
GcRef zebki_dwin_get_draw_gc(WINDOW win);
// The same for a window known to be live.
GcRef zebki_dwin_get_draw_gc(const WindowRecord& w);
// The current screen's copy context, creating the screen's contexts first when it has none;
// NULL without a display.
GcRef zebki_dwin_current_copy_gc();
// The current screen's copy context; asking before the screen has one is a fatal internal
// assertion.
GcRef zebki_dwin_get_copy_gc(WINDOW win);

// A new window starts with the default tools, and the drawing context with black on white.
void zebki_dwin_tools_init(WINDOW win);
// Load the window's pen, brush (solid or hatched), draw mode or clip into the drawing
// context, changing only what differs from what it holds.
void zebki_dwin_pen(WINDOW win);
void zebki_dwin_brush(WINDOW win);
void zebki_dwin_tile_brush(WINDOW win);
void zebki_dwin_mode(WINDOW win);
void zebki_dwin_clip(WINDOW win);
// The same for a window known to be live: a primitive looks its window up once.
void zebki_dwin_pen(WindowRecord& w);
void zebki_dwin_brush(WindowRecord& w);
void zebki_dwin_tile_brush(WindowRecord& w);
void zebki_dwin_mode(WindowRecord& w);
void zebki_dwin_clip(WindowRecord& record);

// The pixel of a colour in the palette (NULL: the default one) as foreground or background,
// converted only when the colour differs from the one the current screen's context converted
// last.
unsigned long zebki_dwin_fg_pixel(PALETTE palette, COLOR color);
unsigned long zebki_dwin_bg_pixel(PALETTE palette, COLOR color);

// The pen position that lines start from, one for all screen windows.
POINT& current_point();

}  // namespace zeb
