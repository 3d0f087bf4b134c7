// Raising windows and translating points between them.
#include <X11/Xlib.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "xm/app/startup.h"
#include "xm/window/utilities.h"
#include "xm/window/widget_query.h"
#include "zeb/vobj.h"

namespace {

using zeb::XResourceId;

using zeb::WindowRecord;

void raise_x_window(Widget widget)
{
    const XResourceId window = zeb::widget_window(widget);
    if (window == 0)
        return;
    XWindowChanges changes{};
    changes.stack_mode = Above;
    XConfigureWindow(XtDisplay(widget), window, CWStackMode, &changes);
}

// A top-level shell goes through the window manager, which stacks its frame.
void raise_shell(Widget shell)
{
    const XResourceId window = zeb::widget_window(shell);
    if (window == 0)
        return;
    XWindowChanges changes{};
    changes.stack_mode = Above;
    XReconfigureWMWindow(XtDisplay(shell), window, XScreenNumberOfScreen(XtScreen(shell)),
                         CWStackMode, &changes);
}

bool is_screen_side(const WindowRecord& w)
{
    const long kind = zeb::kind_proper(w);
    return kind == WK_TASK || kind == WK_SCREEN;
}

// The X window whose origin the points are relative to: the root for the task and screen
// windows, else the client area once the window manager has framed it.
XResourceId origin_window(WINDOW win, WINDOW other)
{
    const WindowRecord& w = *zeb::record(win);
    if (is_screen_side(w)) {
        const WindowRecord& o = *zeb::record(other);
        if (!is_screen_side(o) && o.client_widget != nullptr) {
            zeb::zebxi_set_screen_from_window(other);
            return RootWindowOfScreen(XtScreen(o.client_widget));
        }
        return DefaultRootWindow(zeb_display);
    }
    zeb::zebx_win_wait_for_WM_decorations(win);
    return zeb::widget_window(w.client_widget);
}

}  // namespace

extern "C" {

ZEB_API void zebk_vobj_raise(WINDOW win)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x003486D8);
    WindowRecord& w = *zeb::record(win);
    ZEB_REQUIRE(w.visible != 0, 0x003486E2);
    switch (zeb::kind_proper(w)) {
        case WK_TOPLEVEL:
        case WK_DIALOG:
            zeb::zebxi_set_screen_from_window(win);
            raise_shell(w.outer_widget);
            break;
        case WK_CHILD:
            raise_x_window(w.main_widget);
            break;
        case WK_CONTROL:
            raise_x_window(zeb::zebxi_ctl_get_top_widget(win));
            break;
        default:
            break;
    }
}

ZEB_API void zebk_vobj_translate_points(WINDOW from, WINDOW to, POINT* points, int count)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(from), 0x00349718);
    ZEB_REQUIRE(zeb::kind_proper(*zeb::record(from)) != WK_PRINT, 0x0034971D);
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(to), 0x00349722);
    ZEB_REQUIRE(zeb::kind_proper(*zeb::record(to)) != WK_PRINT, 0x00349727);
    ZEB_REQUIRE(count >= 0 && points != nullptr, 0x0034972C);

    const XResourceId source = origin_window(from, to);
    const XResourceId target = origin_window(to, from);
    int dx = 0;
    int dy = 0;
    Window child = 0;
    const bool translated =
        source != 0 && target != 0 &&
        XTranslateCoordinates(zeb_display, source, target, 0, 0, &dx, &dy, &child) != False;
    ZEB_REQUIRE(translated, 0x00349731);
    for (int i = 0; i < count; ++i) {
        points[i].h = static_cast<short>(points[i].h + dx);
        points[i].v = static_cast<short>(points[i].v + dy);
    }
}

}  // extern "C"
