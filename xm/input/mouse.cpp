// Mouse buttons and pointer motion: toolkit mouse events from X input.
#include "xm/input/mouse.h"

#include <iterator>

#include <X11/Xlib.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/input/focus.h"
#include "xm/input/pointer_state.h"
#include "xm/input/records.h"
#include "zeb/win.h"

namespace zeb {

namespace {

// The multi-click time of the fallback resources, until the display's is read.
constexpr unsigned long kDefaultDoubleTime = 500;

// The double-click time must be set after the assignment, which clears every field, double_time
// included.
void init_pointer_state(PointerState& state)
{
    state = PointerState{};
    state.double_time = kDefaultDoubleTime;
}

constinit ModuleContext<PointerState, init_pointer_state> pointer_info;

// X buttons 1 to 5; the toolkit numbers the right button before the middle one.
constexpr short kButtons[] = {MOUSE_BUTTON_LEFT, MOUSE_BUTTON_MIDDLE, MOUSE_BUTTON_RIGHT,
                              MOUSE_BUTTON_WHEEL_UP, MOUSE_BUTTON_WHEEL_DOWN};

// POINT keeps the vertical part in v and the horizontal in h, so y and x change places here. Both
// are narrowed to short, as the event stores them.
EVENT mouse_event(int type, int x, int y, unsigned int state, short button)
{
    EVENT event{};
    event.type = type;
    event.v.mouse.where.v = static_cast<short>(y);
    event.v.mouse.where.h = static_cast<short>(x);
    event.v.mouse.shift = (state & ShiftMask) != 0 ? TRUE : FALSE;
    event.v.mouse.control = (state & ControlMask) != 0 ? TRUE : FALSE;
    event.v.mouse.button = button;
    return event;
}

// Gives 0 without a client widget, and also for a client that is not realized yet, as XtWindow
// then has no window to name.
unsigned long client_xwindow(WINDOW win)
{
    const Widget client = record(win)->client_widget;
    return client != nullptr ? XtWindow(client) : 0;
}

// A trap only counts while its window lives.
WINDOW live_trap(PointerState& state)
{
    if (state.trapping != nullptr && !is_valid_window(state.trapping))
        state.trapping = nullptr;
    return state.trapping;
}

// Moves the event's point from the client area of one window into another's.
void translate_point(EVENT& event, WINDOW from, WINDOW to)
{
    const Widget source = record(from)->client_widget;
    const Widget target = record(to)->client_widget;
    // An unrealized widget has no X window to translate between, so the point then stays in the
    // source window's coordinates.
    if (source == nullptr || target == nullptr || !XtIsRealized(source) || !XtIsRealized(target))
        return;
    int x = 0;
    int y = 0;
    Window child = None;
    // The call answers 0 when the two windows are on different screens; the point is then left
    // unchanged.
    if (XTranslateCoordinates(XtDisplay(source), XtWindow(source), XtWindow(target),
                              event.v.mouse.where.h, event.v.mouse.where.v, &x, &y, &child) != 0) {
        event.v.mouse.where.h = static_cast<short>(x);
        event.v.mouse.where.v = static_cast<short>(y);
    }
}

// Whether a modal dialog keeps input from the widget's window.
bool blocked_by_modal(Widget widget)
{
    const Widget modal = zebxi_dlg_modal_shell_widget();
    // The comparison is by shell, so widgets inside the modal dialog itself still get their input,
    // and without a modal dialog nothing is blocked.
    return modal != nullptr && enclosing_shell(widget) != modal;
}

}  // namespace

PointerState& pointer_state()
{
    return pointer_info.get();
}

// While a trap is on, its timer repeats this point as a move of this window. Window and point must
// therefore be stored together, and the point must be in that window's own client area.
void note_pointer(WINDOW win, int x, int y)
{
    PointerState& state = pointer_state();
    state.last_window = win;
    state.last_v = static_cast<short>(y);
    state.last_h = static_cast<short>(x);
}

short toolkit_button(unsigned int x_button)
{
    // The test for 0 also keeps x_button - 1 from wrapping around to a huge index. X button 3
    // reads entry 2, the right button; button 6 is past the table and unknown.
    if (x_button < 1 || x_button > std::size(kButtons))
        return kUnknownButton;
    return kButtons[x_button - 1];
}

int zebxi_get_double_time()
{
    PointerState& state = pointer_state();
    // The button handler uses the stored interval without asking Xt, so a changed setting takes
    // effect with the next call of this function.
    if (zeb_display != nullptr)
        state.double_time = static_cast<unsigned long>(XtGetMultiClickTime(zeb_display));
    return static_cast<int>(state.double_time);
}

void zebxi_send_mouse_event(WINDOW win, EVENT* event)
{
    if (!is_valid_window(win) || event == nullptr)
        return;
    WINDOW target = win;
    // The trap is applied before the search for an enabled window, so a disabled trapping window
    // passes the event on to its own ancestors. The caller's event is changed in place.
    if (WINDOW trap = live_trap(pointer_state()); trap != nullptr && trap != win) {
        translate_point(*event, win, trap);
        target = trap;
    }
    // A disabled window passes its mouse events to the first enabled ancestor that can take
    // events; when there is none they are dropped.
    while (record(target)->enabled == 0) {
        const WindowRecord& w = *record(target);
        if (!is_valid_window(w.head.parent) ||
            !has_kind(w.head.parent, WK_TASK | WK_TOPLEVEL | WK_CHILD | WK_DIALOG))
            return;
        // The outer rectangle places the window in its parent's client area, so adding its corner
        // moves the point up one level: h 5, v 7 in a window at left 20, top 30 becomes h 25, v
        // 37.
        event->v.mouse.where.v = static_cast<short>(event->v.mouse.where.v + w.outer_rect.top);
        event->v.mouse.where.h = static_cast<short>(event->v.mouse.where.h + w.outer_rect.left);
        target = w.head.parent;
    }
    zebk_win_dispatch_event(target, event);
}

void zebxi_mouse_button_eh(Widget, XtPointer data, XEvent* xevent, Boolean*)
{
    auto* win = static_cast<WINDOW>(data);
    if (!is_valid_window(win) || xevent == nullptr)
        return;
    const XButtonEvent& x = xevent->xbutton;
    // The server numbers buttons from 1; buttons beyond the wheel are ignored.
    ZEB_REQUIRE(x.button != 0, 0x00348502);
    const short button = toolkit_button(x.button);
    if (button == kUnknownButton)
        return;
    // Noted before the event is dispatched, so a handler that traps the pointer for this window
    // finds it as the last window, with the position of this click.
    note_pointer(win, x.x, x.y);

    PointerState& state = pointer_state();
    const WINDOW trap = live_trap(state);
    const unsigned long trap_window = trap != nullptr ? client_xwindow(trap) : 0;
    const Click click{x.time, x.x, x.y, x.button, x.window};
    EVENT event{};
    if (xevent->type == ButtonRelease) {
        note_release(state.click, click, trap_window);
        event = mouse_event(E_MOUSE_UP, x.x, x.y, x.state, button);
    } else if (press_is_double(state.click, click, state.double_time, trap_window)) {
        event = mouse_event(E_MOUSE_DBL, x.x, x.y, x.state, button);
    } else {
        zebxi_set_traversal(win);
        // The window is checked again after the focus change, and the press is dropped if it no
        // longer exists.
        if (!is_valid_window(win))
            return;
        event = mouse_event(E_MOUSE_DOWN, x.x, x.y, x.state, button);
    }
    zebxi_send_mouse_event(win, &event);
}

void zebxi_mouse_motion_eh(Widget, XtPointer data, XEvent* xevent, Boolean*)
{
    auto* win = static_cast<WINDOW>(data);
    if (!is_valid_window(win) || xevent == nullptr)
        return;
    const XMotionEvent& x = xevent->xmotion;
    note_pointer(win, x.x, x.y);
    // A move carries no button even while one is held; a receiver that follows a drag has to
    // remember the press.
    EVENT event = mouse_event(E_MOUSE_MOVE, x.x, x.y, x.state, MOUSE_BUTTON_NONE);
    zebxi_send_mouse_event(win, &event);
}

void zebx_preDispatch_event_process(XEvent* event)
{
    if (event == nullptr ||
        (event->type != ButtonPress && event->type != ButtonRelease && event->type != MotionNotify))
        return;
    const Widget widget = XtWindowToWidget(event->xany.display, event->xany.window);
    // XtIsSensitive is also false when an ancestor is insensitive, so windows inside a disabled
    // one come through here as well. Going on for a sensitive widget would deliver its event
    // twice.
    if (widget == nullptr || XtIsSensitive(widget))
        return;  // Xt delivers it, or it is not ours
    const WINDOW win = user_data_window(widget);
    // The event's coordinates are relative to the widget it hit, so only the client widget itself
    // will do: the handlers take them as a point in the client area.
    if (!is_valid_window(win) || record(win)->client_widget != widget ||
        !has_kind(win, WK_TOPLEVEL | WK_CHILD) || blocked_by_modal(widget))
        return;
    Boolean go_on = True;
    // The handlers are called as Xt would call them; zebxi_send_mouse_event then climbs from the
    // disabled window to an enabled ancestor. They ignore go_on.
    if (event->type == MotionNotify)
        zebxi_mouse_motion_eh(widget, win, event, &go_on);
    else
        zebxi_mouse_button_eh(widget, win, event, &go_on);
}

}  // namespace zeb
