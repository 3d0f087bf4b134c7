// Structure changes of windows, and the first events of a new window.
#include <X11/Xlib.h>

#include "core/error/report.h"
#include "native/event/queue.h"
#include "native/window/helpers.h"
#include "xm/dialog/modal.h"
#include "xm/input/mouse.h"
#include "xm/input/records.h"
#include "xm/window/create.h"
#include "xm/window/decoration.h"
#include "zeb/win.h"

namespace zeb {

namespace {

constexpr short kLargestHeight = 32000;

// Heights that cannot be real come from a window being torn down or folded away.
short size_height(int height)
{
    return height > kLargestHeight || (height & 0x8000) != 0 ? 0 : static_cast<short>(height);
}

void note_mapped(WindowRecord& w, bool mapped)
{
    w.mapped = mapped ? 1 : 0;
    w.last_structure_event = mapped ? MapNotify : UnmapNotify;
}

// The widget whose X window tells whether the window is mapped.
Widget watched_widget(WINDOW win)
{
    const WindowRecord& w = *record(win);
    return has_kind(win, WK_TOPLEVEL | WK_DIALOG) ? w.outer_widget : w.main_widget;
}

Window xwindow_of(Widget widget)
{
    return widget != nullptr ? XtWindow(widget) : None;
}

void client_configured(WINDOW win, const XConfigureEvent& configure)
{
    WindowRecord& w = *record(win);
    w.client_y = static_cast<short>(configure.y);
    w.client_x = static_cast<short>(configure.x);
    w.client_height = static_cast<short>(configure.height);
    w.client_width = static_cast<short>(configure.width);
    w.last_structure_event = ConfigureNotify;
    if (has_kind(win, WK_CONTROL))
        return;
    EVENT event{};
    event.type = E_SIZE;
    event.v.size.height = size_height(configure.height);
    event.v.size.width = static_cast<short>(configure.width);
    zebk_win_dispatch_event(win, &event);
}

}  // namespace

void zebxi_task_structure_event(Widget widget, XtPointer data, XEvent* event, Boolean*)
{
    auto* win = static_cast<WINDOW>(data);
    ZEB_REQUIRE(is_valid_window(win) && has_kind(win, WK_TASK), 0x00348507);
    if (event == nullptr)
        return;
    const Window shell = xwindow_of(widget);
    switch (event->type) {
        case UnmapNotify:
            if (event->xunmap.window == shell)
                note_mapped(*record(win), false);
            break;
        case MapNotify:
            if (event->xmap.window == shell)
                note_mapped(*record(win), true);
            break;
        case ReparentNotify:
            zebxi_get_WM_decoration_sizes(win);
            break;
        default:
            break;
    }
}

void zebxi_structure_notify_event(Widget widget, XtPointer data, XEvent* event, Boolean*)
{
    auto* win = static_cast<WINDOW>(data);
    if (!is_valid_window(win) || event == nullptr)
        return;
    WindowRecord& w = *record(win);
    const Window client = xwindow_of(w.client_widget);
    const Window watched = xwindow_of(watched_widget(win));
    switch (event->type) {
        case CreateNotify:
            if (event->xcreatewindow.window == client) {
                w.client_height = static_cast<short>(event->xcreatewindow.height);
                w.client_width = static_cast<short>(event->xcreatewindow.width);
                w.last_structure_event = CreateNotify;
            }
            break;
        case DestroyNotify:
            if (event->xdestroywindow.window == watched)
                note_mapped(w, false);
            break;
        case UnmapNotify:
            if (event->xunmap.window == watched)
                note_mapped(w, false);
            break;
        case MapNotify:
            if (event->xmap.window != watched)
                break;
            // A group box's frame stays below the controls it holds.
            if (has_kind(win, WK_CONTROL) && effective_type(w) == WC_GROUPBOX &&
                XtIsRealized(widget))
                XLowerWindow(XtDisplay(widget), XtWindow(widget));
            note_mapped(w, true);
            break;
        case ReparentNotify:
            zebxi_get_WM_decoration_sizes(win);
            break;
        case ConfigureNotify:
            if (widget == w.client_widget && event->xconfigure.window == client)
                client_configured(win, event->xconfigure);
            break;
        default:
            break;
    }
}

BOOLEAN zebxi_Modal_unMapped(WINDOW win)
{
    // A modal dialog being destroyed keeps its record until its loop ends.
    if (!live::contains(win, live::Kind::window))
        return FALSE;
    const WindowRecord& w = *record(win);
    return w.last_structure_event == UnmapNotify && w.outer_widget != nullptr &&
                   zebxi_dlg_modal_shell_widget() == w.outer_widget
               ? TRUE
               : FALSE;
}

void zebxi_send_initial_events(WINDOW win, long mask)
{
    if (!is_valid_window(win))
        return;
    WindowRecord& w = *record(win);
    if (w.iconic == 0) {
        // A window shown all the way up to the task window is on the screen once mapped.
        for (WINDOW shown = win; is_valid_window(shown) && record(shown)->visible != 0;) {
            const WINDOW parent = record(shown)->head.parent;
            if (is_valid_window(parent) && has_kind(parent, WK_TASK | WK_SCREEN)) {
                zebx_win_peek_xevent(win, MapNotify);
                w.mapped = 1;
                break;
            }
            shown = parent;
        }
    }
    EVENT size{};
    size.type = E_SIZE;
    size.v.size.height = w.client_height;
    size.v.size.width = w.client_width;
    zebki_enqueue_event(win, &size);
    if (!is_valid_window(win))
        return;
    zebk_win_set_event_mask(win, mask);
    EVENT create{};
    create.type = E_CREATE;
    zebk_win_dispatch_event(win, &create);
}

}  // namespace zeb
