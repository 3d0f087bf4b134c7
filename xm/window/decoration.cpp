// Decoration sizes: the defaults until the window manager's frame of a first window has been
// measured.
#include "xm/window/decoration.h"

#include <algorithm>

#include <X11/Intrinsic.h>

#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "core/window/record.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/window/utilities.h"

namespace {

// Shells made with functions 22 have this bit (22 & 2 = 2), those with 4 alone do not (4 & 2 = 0).
constexpr int kResizeFunction = 2;

struct Measured {
    BOOLEAN border;
    BOOLEAN resize;
};

constinit zeb::ModuleContext<Measured> measured;

}  // namespace

extern "C" {

long MWM_RESIZE_WIDTH = 10;
long MWM_BORDER_WIDTH = 5;
long MWM_TITLE_HEIGHT = 18;
long task_menu_height = 0;
}

namespace zeb {

bool decoration_known(bool resizable)
{
    return (resizable ? measured->resize : measured->border) != FALSE;
}

void zebxi_get_WM_decoration_sizes(WINDOW win)
{
    if (!live::contains(win, live::Kind::window))
        return;
    WindowRecord& w = *record(win);
    const long kind = kind_proper(w);
    if (w.mapped == 0 || (kind != WK_TOPLEVEL && (kind & WK_TASK) == 0) ||
        w.outer_widget == nullptr)
        return;
    Widget shell = w.outer_widget;
    const bool resizable = (xt::get(shell, xt::mwm_functions) & kResizeFunction) != 0;
    if (decoration_known(resizable))
        return;
    // The window may be gone by the time the wait ends, so it is looked up again before its shell
    // is used.
    if (zebx_win_wait_for_WM_decorations(win) == FALSE || !live::contains(win, live::Kind::window))
        return;
    short frame_x = 0;
    short frame_y = 0;
    short frame_width = 0;
    short frame_height = 0;
    if (zebx_shell_get_outer_rect(shell, &frame_x, &frame_y, &frame_width, &frame_height) == FALSE)
        return;
    Display* display = XtDisplay(shell);
    int root_x = 0;
    int root_y = 0;
    Window child = 0;
    // The shell's own corner in root coordinates, less the corner of the frame, gives the
    // thickness of the frame at the left and top.
    XTranslateCoordinates(display, XtWindow(shell), RootWindowOfScreen(XtScreen(shell)), 0, 0,
                          &root_x, &root_y, &child);
    const long width = root_x - frame_x;
    if (resizable) {
        MWM_RESIZE_WIDTH = width;
        measured->resize = TRUE;
    } else {
        MWM_BORDER_WIDTH = width;
        measured->border = TRUE;
    }
    // With the shell at 105, 223 and the frame at 100, 200 the side is 5 and the top 23, so the
    // title is 18. Equal values mean no title bar, and the height known so far stays.
    const long top = root_y - frame_y;
    if (top != width)
        MWM_TITLE_HEIGHT = top - width;
}

ShellPosition placed_shell_position(const RECT& outer, bool resizable, bool with_menubar,
                                    bool titled)
{
    // With a side of 10, a menu bar of 30 and a title of 18, above is 58: a top of 100 puts the
    // shell at 42, while a top of 40 would give -18 and is held at 0.
    const long side = resizable ? MWM_RESIZE_WIDTH : MWM_BORDER_WIDTH;
    const long above =
        side + (with_menubar ? task_menu_height : 0) + (titled ? MWM_TITLE_HEIGHT : 0);
    return {static_cast<int>(std::max(0L, outer.left - side)),
            static_cast<int>(std::max(0L, outer.top - above))};
}

}  // namespace zeb
