// The busy cursor: an input-only cover with the wait cursor over every top-level window and
// dialog, up until the next X event is dispatched.
#include <X11/Intrinsic.h>
#include <X11/Xlib.h>

#include "core/memory/module_context.h"
#include "native/cursor/cursor.h"
#include "native/event/main_loop.h"
#include "native/event/queue.h"
#include "xm/app/startup.h"
#include "xm/window/create.h"
#include "xm/window/destroy.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/win.h"

namespace zeb {
namespace {

// What the cover keeps from the windows below it.
constexpr long kCoveredInput =
    KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
// The number of XSync calls in zebk_scr_set_busy_cursor. Each one waits until the server has
// handled the requests sent so far.
constexpr int kServerRoundTrips = 4;

struct BusyState {
    BOOLEAN on;
};

// Remembers the last setting for all windows together, not whether a particular window has its
// cover.
constinit ModuleContext<BusyState> busy;

Window about_window(const XEvent& event)
{
    switch (event.type) {
        case MapNotify:
            return event.xmap.window;
        case UnmapNotify:
            return event.xunmap.window;
        case CreateNotify:
            return event.xcreatewindow.window;
        case DestroyNotify:
            return event.xdestroywindow.window;
        case CirculateNotify:
            return event.xcirculate.window;
        case ConfigureNotify:
            return event.xconfigure.window;
        default:
            return None;
    }
}

// The cover's own structure changes are nobody's business in the shell.
void swallow_cover_events(Widget, XtPointer cover, XEvent* event, Boolean* go_on)
{
    // The cover's id travels as the client data. Clearing go_on keeps Xt from calling the handlers
    // that follow; events about the shell's other children go on as usual.
    if (about_window(*event) == reinterpret_cast<Window>(cover))
        *go_on = False;
}

XResourceId make_cover(Widget shell, XResourceId shell_window)
{
    Display* display = XtDisplay(shell);
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    // The cover selects no events, and without this mask the server would pass the input on to the
    // shell window below.
    attributes.do_not_propagate_mask = kCoveredInput;
    attributes.cursor = zebki_cursor_find(kWaitCursor, shell_window);
    // The cover is not resized later, so it is made large enough for a shell that grows: on a 1920
    // by 1080 screen it is 3840 by 2160, and the server clips it to the shell. An InputOnly window
    // must have depth and border width 0.
    const Window cover = XCreateWindow(
        display, shell_window, 0, 0, 2 * static_cast<unsigned int>(DisplayWidth(display, screen)),
        2 * static_cast<unsigned int>(DisplayHeight(display, screen)), 0, 0, InputOnly,
        CopyFromParent, CWDontPropagate | CWCursor, &attributes);
    // A raw handler does not change which events are selected; it just filters those that the
    // shell receives anyway.
    XtAddRawEventHandler(shell, SubstructureNotifyMask, False, swallow_cover_events,
                         reinterpret_cast<XtPointer>(cover));
    return cover;
}

void cover(WindowRecord& w, bool on)
{
    // A window being destroyed gets no cover, and one that it already has is taken down even when
    // covers are being switched on.
    if (on && w.being_destroyed == 0) {
        if (w.busy_cover == 0) {
            // A shell without a window yet is passed over; busy_cover stays 0, so a later call
            // tries again.
            const XResourceId shell_window = widget_window(w.outer_widget);
            if (shell_window == 0)
                return;
            w.busy_cover = make_cover(w.outer_widget, shell_window);
        }
        // Raised again at each call, since children created after the cover would otherwise lie
        // above it.
        XMapRaised(zeb_display, w.busy_cover);
    } else if (w.busy_cover != 0) {
        // Unmapped but kept, so that the next busy period reuses the same window.
        XUnmapWindow(zeb_display, w.busy_cover);
    }
}

}  // namespace

void zebxi_set_wait_cursors(BOOLEAN on)
{
    for (WindowRecord* w = xm_list_topwin; w != nullptr; w = w->next)
        cover(*w, on != FALSE);
    for (WindowRecord* w = xm_list_dialog; w != nullptr; w = w->next)
        cover(*w, on != FALSE);
    busy->on = on != FALSE ? TRUE : FALSE;
}

BOOLEAN zebxi_wait_cursor_on()
{
    return busy->on;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_scr_set_busy_cursor(void)
{
    if (zeb::zebxi_wait_cursor_on() != FALSE)
        return;
    zeb::zebxi_set_wait_cursors(TRUE);
    // False leaves the events that arrive meanwhile in the queue.
    for (int i = 0; i < zeb::kServerRoundTrips; ++i)
        XSync(zeb_display, False);
    // Repainted now, the windows show their contents under the cover.
    if (zebv_app_is_update_in_progress() == FALSE)
        zeb::zebxi_process_updates();
}

ZEB_API void zebk_scr_hide_cursor(void) {}

}  // extern "C"
