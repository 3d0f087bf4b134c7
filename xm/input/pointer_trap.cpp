// The pointer trap: one window takes all pointer input and hears from a resting pointer.
#include <chrono>
#include <thread>

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "xm/input/mouse.h"
#include "xm/input/pointer_state.h"
#include "xm/input/records.h"
#include "zeb/win.h"

namespace zeb {

namespace {

// Grabs the X pointer for one window and, while the trap lasts, sends a mouse move at every timer
// tick even if the pointer rests. The trap lives in the shared PointerState: trapping a window
// sets the window, display and timer, and releasing it clears window and timer. Each tick repeats
// the last noted window and point through zebxi_send_mouse_event, which moves them into the
// trapping window. A window must be reported destroyed while its widgets still exist, so that its
// trap and its noted position can be given up.
constexpr MSG_ID kWindowNotShown = 0x01640001;
constexpr MSG_ID kGrabRefused = 0x00500000;

constexpr unsigned long kTrapTick = 50;  // milliseconds between moves of a resting pointer
constexpr auto kViewableWait = std::chrono::milliseconds(8000);
constexpr auto kViewablePoll = std::chrono::milliseconds(10);

constexpr unsigned int kTrapInput =
    ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ButtonMotionMask;

// A mapped window becomes viewable once the window manager maps its frame.
void wait_until_viewable(Display* display, Window xwindow, WINDOW win)
{
    // This loop blocks the thread for up to about eight seconds, polling every 10 ms. It does not
    // say why it ended; if the window is still not viewable, the grab that follows is refused and
    // reported there.
    const auto end = std::chrono::steady_clock::now() + kViewableWait;
    for (;;) {
        XSync(display, False);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, xwindow, &attributes) == 0 ||
            attributes.map_state != IsUnviewable || !is_valid_window(win) ||
            record(win)->visible == 0 || std::chrono::steady_clock::now() >= end)
            return;
        std::this_thread::sleep_for(kViewablePoll);
    }
}

// Makes the trapping window the one that last saw the pointer, where the pointer is now.
void adopt_pointer(WINDOW win)
{
    const Widget client = record(win)->client_widget;
    Window root = None;
    Window child = None;
    int root_x = 0;
    int root_y = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    // If the pointer is on another screen, X answers 0, 0 for the window position, and that is
    // what gets noted.
    XQueryPointer(XtDisplay(client), XtWindow(client), &root, &child, &root_x, &root_y, &x, &y,
                  &mask);
    note_pointer(win, x, y);
}

void arm_timer(PointerState& state)
{
    const Widget client = record(state.trapping)->client_widget;
    // An Xt time-out fires once, so a lasting trap has to be armed again after each tick.
    // state.trapping must already be a live window with a client widget.
    state.trap_timer =
        XtAppAddTimeOut(XtWidgetToApplicationContext(client), kTrapTick, zebxi_mouse_time, nullptr);
}

bool trap_is_live(PointerState& state)
{
    if (state.trapping != nullptr && !is_valid_window(state.trapping))
        state.trapping = nullptr;
    return state.trapping != nullptr;
}

}  // namespace

}  // namespace zeb

extern "C" {

ZEB_API void zebk_win_trap_pointer(WINDOW win)
{
    using namespace zeb;
    ZEB_REQUIRE(is_valid_window(win), 0x003484D0);
    ZEB_REQUIRE(has_kind(win, WK_TOPLEVEL | WK_CHILD), 0x003484D5);
    if (!shown_to_the_top(win)) {
        ZEB_REPORT(win, SEV_ERROR, kWindowNotShown);
        return;
    }
    const Widget client = record(win)->client_widget;
    if (client == nullptr || !XtIsRealized(client)) {
        ZEB_REPORT(win, SEV_WARNING, kGrabRefused);
        return;
    }
    Display* display = XtDisplay(client);
    const Window xwindow = XtWindow(client);
    // X refuses to grab for a window that is not viewable, so the wait has to come before the
    // grab.
    wait_until_viewable(display, xwindow, win);

    PointerState& state = pointer_state();
    // With owner_events False, X reports the grabbed pointer events relative to this client
    // window, even when the pointer is over another window of the program.
    if (XGrabPointer(display, xwindow, False, kTrapInput, GrabModeAsync, GrabModeAsync, None, None,
                     CurrentTime) != GrabSuccess) {
        ZEB_REPORT(win, SEV_WARNING, kGrabRefused);
        zebk_win_release_pointer();  // an earlier trap would keep its grab
        return;
    }
    // When a trap is replaced, its pending time-out must go first, or two timers would tick side
    // by side.
    if (state.trap_timer != 0)
        XtRemoveTimeOut(state.trap_timer);
    // Set before arm_timer, which takes the application context from the trapping window.
    state.trapping = win;
    state.trap_display = display;
    arm_timer(state);
    // If the pointer was last noted over this very window, that position is kept and the server is
    // not asked.
    if (state.last_window != win)
        adopt_pointer(win);
}

ZEB_API void zebk_win_release_pointer(void)
{
    zeb::PointerState& state = zeb::pointer_state();
    if (state.trapping == nullptr)
        return;
    // The stored display is used, so the release does not depend on the window's widgets.
    XUngrabPointer(state.trap_display, CurrentTime);
    if (state.trap_timer != 0)
        XtRemoveTimeOut(state.trap_timer);
    state.trap_timer = 0;
    // Sends the ungrab at once; otherwise it could sit in Xlib's output buffer while the program
    // is busy, with the pointer still held.
    XFlush(state.trap_display);
    state.trapping = nullptr;
}

}  // extern "C"

namespace zeb {

WINDOW zebxi_get_trapped_window()
{
    PointerState& state = pointer_state();
    return trap_is_live(state) ? state.trapping : nullptr;
}

void zebxi_mouse_time(XtPointer, XtIntervalId*)
{
    PointerState& state = pointer_state();
    state.trap_timer = 0;  // Xt has forgotten the time-out that fired
    // Returning without a new time-out is how the ticking ends once the trapping window is gone.
    if (!trap_is_live(state))
        return;
    if (!is_valid_window(state.last_window))
        adopt_pointer(state.trapping);

    const Widget client = record(state.trapping)->client_widget;
    Window root = None;
    Window child = None;
    int root_x = 0;
    int root_y = 0;
    int x = 0;
    int y = 0;
    unsigned int modifiers = 0;
    // Asked for the modifiers alone: x and y are not used, and the move repeats the noted point,
    // which belongs to last_window and not to the trapping window.
    XQueryPointer(XtDisplay(client), XtWindow(client), &root, &child, &root_x, &root_y, &x, &y,
                  &modifiers);
    EVENT event{};
    event.type = E_MOUSE_MOVE;
    event.v.mouse.where = POINT{state.last_v, state.last_h};
    event.v.mouse.shift = (modifiers & ShiftMask) != 0 ? TRUE : FALSE;
    event.v.mouse.control = (modifiers & ControlMask) != 0 ? TRUE : FALSE;
    event.v.mouse.button = MOUSE_BUTTON_NONE;
    zebxi_send_mouse_event(state.last_window, &event);

    // The handler may have released the trap, or trapped anew with a timer of its own.
    if (trap_is_live(state) && state.trap_timer == 0)
        arm_timer(state);
}

void zebxi_mouse_window_destroyed(WINDOW win)
{
    PointerState& state = pointer_state();
    // The release comes first, so that a dying window which both traps and last saw the pointer
    // leaves no live trap below and is not adopted again.
    if (win != nullptr && win == state.trapping)
        zebk_win_release_pointer();
    if (win != nullptr && win == state.last_window) {
        state.last_window = nullptr;
        if (trap_is_live(state))
            adopt_pointer(state.trapping);
    }
}

}  // namespace zeb
