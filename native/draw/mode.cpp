// Loading a window's draw mode into the drawing context.
#include <X11/Xlib.h>

#include "native/draw/draw_modes.h"
#include "native/draw/draw_state.h"
#include "xm/app/startup.h"

namespace zeb {

// A mode outside the table, negative ones included, falls back to plain copying instead of reading
// past the array.
int x_function(int mode)
{
    return mode >= 0 && mode < static_cast<int>(std::size(kXFunctions)) ? kXFunctions[mode]
                                                                        : GXcopy;
}

void zebki_dwin_mode(WINDOW win)
{
    if (WindowRecord* w = live_window(win))
        zebki_dwin_mode(*w);
}

void zebki_dwin_mode(WindowRecord& w)
{
    GcRef gc = zebki_dwin_get_draw_gc(w);
    if (gc == nullptr)
        return;
    // Fetched after the context, because creating the contexts resets the cache.
    ContextCache& cache = context_cache();
    const int function = x_function(w.tools.mode);
    if (function == cache.function)
        return;
    XSetFunction(zeb_display, gc, function);
    // Kept in step with the request above, or the next call would skip a needed change.
    cache.function = function;
}

}  // namespace zeb
