// The graphics contexts through which windows are drawn, the grey stipples of one-plane
// screens, and the drawing state of a new window.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

struct _XGC;  // Xlib's GC

namespace zeb {

// Three one-bit 16 by 16 pixmaps on one-plane screens; all 0 on deeper ones.
struct Stipples {
    XResourceId light_grey;
    XResourceId grey;
    XResourceId dark_grey;
};

// The default screen's stipples, and those of the current screen.
extern Stipples default_stipples;
extern Stipples* zeb_current_stipples;

// The current screen's drawing and area-copy contexts.
extern _XGC* zeb_draw_gc;
extern _XGC* zeb_copy_gc;

// Makes the window's screen current and answers that screen's drawing context, creating the
// screen's contexts first when it has none; NULL without a display.
_XGC* zebki_dwin_get_draw_gc(WINDOW win);

// At start-up: the default screen's stipples (made current), the font cache, the X fonts and
// the cursors.
void zebki_dwin_draw_init();
// The drawing and copy contexts of the X screen of that number.
void zebki_dwin_create_gc(int screen_number, _XGC** draw_gc, _XGC** copy_gc);
// Frees a context; NULL is ignored.
void zebki_dwin_free_gc(_XGC* gc);
// Fills the record with the stipples of the X screen, or a new record from zebv_mem_alloc
// when it is NULL; the record, or NULL when memory fails.
Stipples* zebki_dwin_init_stipples(int screen_number, Stipples* stipples);
// Gives a new window the default drawing tools and loads the context with its colours.
void zebki_dwin_tools_init(WINDOW win);

}  // namespace zeb
