// Loading a window's clip into the drawing context: the application's clip, cut down to the
// exposure being repainted.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "native/draw/draw_state.h"
#include "xm/app/startup.h"

namespace zeb {

void zebki_dwin_clip(WINDOW win)
{
    if (WindowRecord* w = live_window(win))
        zebki_dwin_clip(*w);
}

void zebki_dwin_clip(WindowRecord& record)
{
    WindowRecord* w = &record;
    if (kind_proper(*w) == WK_PRINT)
        return;
    GcRef gc = zebki_dwin_get_draw_gc(*w);
    if (gc == nullptr)
        return;
    const WINDOW win = handle(w);
    ContextCache& cache = context_cache();
    if (win == cache.last_win && w->clip_dirty == 0)
        return;
    cache.last_win = win;
    Region both = w->expose_clip != nullptr && w->user_clip != nullptr ? XCreateRegion() : nullptr;
    if (both != nullptr) {
        XIntersectRegion(w->user_clip, w->expose_clip, both);
        XSetRegion(zeb_display, gc, both);
        XDestroyRegion(both);
    } else if (w->user_clip != nullptr || w->expose_clip != nullptr) {
        XSetRegion(zeb_display, gc, w->user_clip != nullptr ? w->user_clip : w->expose_clip);
    } else {
        // Another window's clip must not stay behind.
        XSetClipMask(zeb_display, gc, None);
    }
    w->clip_dirty = 0;
}

}  // namespace zeb
