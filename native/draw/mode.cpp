// Loading a window's draw mode into the drawing context.
#include <X11/Xlib.h>

#include "native/draw/draw_modes.h"
#include "native/draw/draw_state.h"
#include "xm/app/startup.h"

namespace zeb {

int x_function(int mode)
{
    return mode >= 0 && mode < static_cast<int>(std::size(kXFunctions)) ? kXFunctions[mode]
                                                                        : GXcopy;
}

void zebki_dwin_mode(WINDOW win)
{
    WindowRecord* w = live_window(win);
    GcRef gc = w != nullptr ? zebki_dwin_get_draw_gc(win) : nullptr;
    if (gc == nullptr)
        return;
    DrawState& state = draw_state();
    const int function = x_function(w->tools.mode);
    if (function == state.gc_function)
        return;
    XSetFunction(zeb_display, gc, function);
    state.gc_function = function;
}

}  // namespace zeb
