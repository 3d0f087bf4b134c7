// The focus window and the toolkit's focus events.
#include "xm/input/focus.h"

#include <chrono>
#include <thread>

#include <X11/Xlib.h>
#include <Xm/Xm.h>

#include "core/memory/module_context.h"
#include "native/draw/caret.h"
#include "native/event/queue.h"
#include "xm/app/startup.h"
#include "xm/input/records.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace zeb {

namespace {

// Tracks the window that holds the focus and turns X focus changes into E_FOCUS and E_CONTROL
// events. zebk_scr_set_focus_vobj starts Motif's traversal and then gives the X focus to the
// shell; the focus-in action sends the loss to the old window, records the new one and sends it
// the gain, while the shell's focus-out handler clears the record and sends the loss. They share
// the slot behind focus_window(), which can still name a window that is no longer valid, so it is
// checked before use.
constexpr auto kViewableWait = std::chrono::milliseconds(8000);
constexpr auto kViewablePoll = std::chrono::milliseconds(10);

struct FocusState {
    WINDOW focus_wip;
};

constinit ModuleContext<FocusState> focus_info;

WINDOW& focus_window()
{
    return focus_info->focus_wip;
}

// The widget that holds the window's keyboard focus.
Widget focus_widget(WINDOW win)
{
    // The record is read without a check, so the caller must have validated the window.
    const WindowRecord& w = *record(win);
    if (has_kind(win, WK_TOPLEVEL | WK_CHILD))
        return w.part.window.focus_label;
    // Windows of the remaining kinds get NULL, on which zebxi_set_traversal leaves the focus
    // alone.
    if (!has_kind(win, WK_CONTROL))
        return nullptr;
    switch (effective_type(w)) {
        case WC_LISTBUTTON:
            return w.part.control.arrow_button;
        case WC_LISTEDIT:
            return w.part.control.text_field;
        default:
            return w.client_widget;
    }
}

// The top-level window or dialog that holds the window, when it and every window on the way
// are shown and enabled; NULL otherwise.
WINDOW focusable_top(WINDOW win)
{
    // For a control in a child of a top-level window the walk tests the control, the child and
    // then the top-level itself. One hidden or disabled link ends it with NULL, as does a link
    // that is not valid.
    for (WINDOW w = win; is_valid_window(w); w = record(w)->head.parent) {
        if (record(w)->visible == 0 || record(w)->enabled == 0)
            return nullptr;
        if (has_kind(w, WK_TOPLEVEL | WK_DIALOG))
            return w;
    }
    return nullptr;
}

bool is_viewable(Display* display, Window xwindow)
{
    XWindowAttributes attributes;
    // A mapped window is still not IsViewable while one of its ancestors is unmapped. A failed
    // query counts as not viewable.
    return XGetWindowAttributes(display, xwindow, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

bool map_and_wait(Display* display, Window xwindow)
{
    XMapWindow(display, xwindow);
    const auto end = std::chrono::steady_clock::now() + kViewableWait;
    for (;;) {
        // XSync waits until the server has handled the map request, but a window manager may map
        // the shell later, hence the polling. With 10 ms between looks and an 8000 ms limit there
        // are at most about 800 looks, and the calling thread is blocked meanwhile.
        XSync(display, False);
        if (is_viewable(display, xwindow))
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(kViewablePoll);
    }
}

void queue_control_focus(WINDOW control, WINDOW parent, BOOLEAN gained)
{
    const WindowRecord& c = *record(control);
    const int type = effective_type(c);
    if (type != WC_EDIT && type != WC_LISTEDIT)
        return;
    EVENT event{};
    event.type = E_CONTROL;
    event.v.ctl.id = static_cast<short>(c.part.control.id);
    event.v.ctl.ctl.ctl_type = type;
    event.v.ctl.ctl.ctl_win = control;
    event.v.ctl.ctl.ctl_data.edit.focus_change = TRUE;
    event.v.ctl.ctl.ctl_data.edit.gaining = gained;
    zebki_enqueue_event(parent, &event);
}

}  // namespace

void zebxi_set_traversal(WINDOW win)
{
    if (!is_valid_window(win))
        return;
    if (const Widget widget = focus_widget(win))
        XmProcessTraversal(widget, XmTRAVERSE_CURRENT);
}

void zebxi_register_destroy_focus(WINDOW win)
{
    // Handles are compared without a validity check because the record is being freed. No loss
    // event is queued for it.
    if (win != nullptr && focus_window() == win)
        focus_window() = nullptr;
}

void zebxi_send_app_focus_event(WINDOW win, BOOLEAN gained)
{
    if (!is_valid_window(win))
        return;
    WINDOW target = win;
    // A control's focus is reported to its parent, so the caret switched below is the parent's as
    // well. Without a valid parent nothing is sent.
    if (has_kind(win, WK_CONTROL)) {
        target = record(win)->head.parent;
        if (!is_valid_window(target))
            return;
    }
    // Lifts or sets the same hiding reason that zebxi_set_focus_handlers puts on top-level and
    // child windows at the start. Dialogs get no such reason there and are left out here too.
    if (!has_kind(target, WK_DIALOG)) {
        if (gained != FALSE)
            zebki_caret_on(target, kCaretHiddenByFocus);
        else
            zebki_caret_off(target, kCaretHiddenByFocus);
    }
    EVENT event{};
    event.type = E_FOCUS;
    event.v.focus.active = gained;
    zebki_enqueue_event(target, &event);
    if (has_kind(win, WK_CONTROL))
        queue_control_focus(win, target, gained);
}

void zebxi_obj_focus_action(Widget widget, XEvent* event, String*, Cardinal*)
{
    if (event == nullptr || event->type != FocusIn)
        return;
    // Must run before the mode is tested, since it may change the event.
    zebxi_patch_focus_mode(event);
    // Focus that follows the pointer into a window is not the application's to see.
    if (event->xfocus.mode != NotifyNormal || event->xfocus.detail == NotifyPointer)
        return;
    const WINDOW win = user_data_window(widget);
    WINDOW& focus = focus_window();
    // A repeated FocusIn on the window already recorded sends no second gain.
    if (!is_valid_window(win) || win == focus)
        return;
    // The loss goes out before the gain: when the focus moves from A to B, the queue gets E_FOCUS
    // with active FALSE for A, then TRUE for B.
    if (is_valid_window(focus))
        zebxi_send_app_focus_event(focus, FALSE);
    // Checked again after the loss was sent, so that a window that has become invalid by then is
    // not recorded.
    if (!is_valid_window(win))
        return;
    focus = win;
    zebxi_send_app_focus_event(win, TRUE);
}

void zebxi_focus_change_event(Widget, XtPointer data, XEvent* event, Boolean*)
{
    auto* win = static_cast<WINDOW>(data);
    if (event == nullptr || (event->type != FocusIn && event->type != FocusOut))
        return;
    zebxi_patch_focus_mode(event);
    WINDOW& focus = focus_window();
    if (!is_valid_window(win)) {
        if (win == focus)
            focus = nullptr;
        return;
    }
    // A FocusOut counts in NotifyNormal mode, or in other modes when its detail is NotifyAncestor.
    // One caused by a grab with another detail leaves the record as it is.
    if (event->type != FocusOut ||
        (event->xfocus.mode != NotifyNormal && event->xfocus.detail != NotifyAncestor))
        return;
    // The window told is the recorded one, which may be a control inside the shell and not the
    // handler's own window. Clearing the slot first lets a later FocusIn on the same window count
    // as new.
    const WINDOW old = focus;
    focus = nullptr;
    if (is_valid_window(old))
        zebxi_send_app_focus_event(old, FALSE);
}

}  // namespace zeb

extern "C" {

ZEB_API WINDOW zebk_scr_get_focus_vobj(void)
{
    WINDOW& focus = zeb::focus_window();
    if (!zeb::is_valid_window(focus))
        focus = nullptr;
    return focus;
}

ZEB_API void zebk_scr_set_focus_vobj(WINDOW win)
{
    using namespace zeb;
    if (focusable_top(win) == nullptr)
        return;
    zebxi_set_traversal(win);
    // Traversal runs the focus actions, whose events may reach application code.
    const WINDOW top = focusable_top(win);
    // The window may have been hidden, disabled or destroyed during traversal, so the earlier
    // answer cannot be reused.
    if (top == nullptr)
        return;
    const Widget shell = record(top)->outer_widget;
    if (shell == nullptr || !XtIsRealized(shell))
        return;
    Display* display = XtDisplay(shell);
    const Window xwindow = XtWindow(shell);
    // The attribute chooses between mapping the shell and waiting for it, and a single look
    // without mapping it.
    const bool viewable = zebk_vobj_get_attr(nullptr, ATTR_FOCUS_WAIT_MAPPED) != 0
                              ? map_and_wait(display, xwindow)
                              : is_viewable(display, xwindow);
    // X answers a request to focus a window that is not viewable with a BadMatch error, so the
    // call depends on the test above.
    if (viewable)
        XSetInputFocus(display, xwindow, RevertToPointerRoot, CurrentTime);
}

}  // extern "C"
