// Waiting for the X server and the window manager.
#include <chrono>
#include <thread>

#include <X11/Intrinsic.h>
#include <X11/Xlib.h>

#include "native/event/trace.h"
#include "native/window/helpers.h"
#include "xm/app/startup.h"
#include "xm/window/widget_query.h"

namespace {

using zeb::XResourceId;

using namespace std::chrono_literals;

constexpr int kEchoAttempts = 3;
constexpr auto kDecorationWait = 3000ms;
// At this step the three-second wait makes at most about 120 polls.
constexpr auto kDecorationStep = 25ms;
constexpr auto kViewableStep = 10ms;

// The window that receives the echo: the shell of task, top-level and dialog windows, the
// main widget's window of child windows and controls.
XResourceId echo_target(const zeb::WindowRecord& w)
{
    switch (zeb::kind_proper(w)) {
        case WK_TASK:
        case WK_TOPLEVEL:
        case WK_DIALOG:
            return zeb::widget_window(w.outer_widget);
        case WK_CHILD:
        case WK_CONTROL:
            return zeb::widget_window(w.main_widget);
        default:
            // A target of 0 makes zebx_win_peek_xevent give up before it sends anything; print
            // windows and pixmaps come here.
            return 0;
    }
}

Atom echo_atom()
{
    // Kept for the life of the process, so the server is asked for the atom only once.
    static Atom ZEB_MSG_ATOM = None;
    if (ZEB_MSG_ATOM == None)
        ZEB_MSG_ATOM = XInternAtom(zeb_display, "ZEB_MSG", False);
    return ZEB_MSG_ATOM;
}

struct PeekQuery {
    XResourceId target;
    int type;
    Atom echo;
    // Set by the predicate when the wanted event, and not the echo, ended the peek; the return
    // value of the predicate is True for both.
    bool found_event;
};

// The type is tested first because the xclient member of the event union is meaningful only for a
// ClientMessage. The window test tells echoes for different windows apart.
bool is_echo(const XEvent& event, XResourceId target, Atom echo)
{
    return event.type == ClientMessage && event.xclient.message_type == echo &&
           event.xclient.window == target;
}

// Either match ends the peek. The wanted event sets found_event; the echo leaves it false, which
// tells the caller that the server had nothing earlier to deliver.
Bool zebx_peek_pred(Display*, XEvent* event, XPointer arg)
{
    auto* query = reinterpret_cast<PeekQuery*>(arg);
    zeb::zebx_dump_xevent("   Peek_pred", event);
    if (event->type == query->type && event->xany.window == query->target) {
        query->found_event = true;
        return True;
    }
    return is_echo(*event, query->target, query->echo) ? True : False;
}

// Only the echo itself is taken back: the window's other client messages (a close request,
// the event queue's wake-up) must stay.
Bool echo_pred(Display*, XEvent* event, XPointer arg)
{
    const auto* query = reinterpret_cast<const PeekQuery*>(arg);
    return is_echo(*event, query->target, query->echo) ? True : False;
}

void send_echo(const PeekQuery& query)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = query.target;
    message.xclient.message_type = query.echo;
    message.xclient.format = 8;
    // With an empty event mask the server sends the message to the client that created the window,
    // which brings it back to this program.
    XSendEvent(zeb_display, query.target, False, NoEventMask, &message);
}

// A window manager that decorates a shell puts it inside a frame, so its parent is no longer the
// root. A failed query counts as not reparented.
bool reparented(XResourceId window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(zeb_display, window, &root, &parent, &children, &count) == 0)
        return false;
    // The list of children is not used, but Xlib allocates it and it must be freed.
    if (children != nullptr)
        XFree(children);
    return parent != root;
}

bool can_be_decorated(const zeb::WindowRecord& w)
{
    // For top-level windows the whole kind is compared, so an extra bit such as WK_TEXTEDIT rules
    // the window out; a task window needs only its bit.
    return w.mapped != 0 && (w.head.kind == WK_TOPLEVEL || (w.head.kind & WK_TASK) != 0);
}

}  // namespace

namespace zeb {

// Events arrive in the order the server sends them, so once the echo is here, whatever was sent
// for the window before it is in the queue too. This bounds a peek that would otherwise block
// until the wanted event came.
BOOLEAN zebx_win_peek_xevent(WINDOW win, int x_event_type)
{
    if (!zebxi_any_is_valid(win))
        return FALSE;
    PeekQuery query{echo_target(*record(win)), x_event_type, None, false};
    if (query.target == 0)
        return FALSE;
    query.echo = echo_atom();
    XFlush(zeb_display);
    for (int attempt = 0; attempt < kEchoAttempts; ++attempt) {
        send_echo(query);
        // Must be reset for each round, as the predicate only ever sets it.
        query.found_event = false;
        XEvent event;
        // Blocks until the predicate accepts an event, then copies it without removing it, so a
        // wanted event is still there for normal dispatching.
        XPeekIfEvent(zeb_display, &event, zebx_peek_pred, reinterpret_cast<XPointer>(&query));
        if (query.found_event)
            return TRUE;
        // Without this the next round would stop at once on the old echo and would not wait for
        // the server again.
        XCheckIfEvent(zeb_display, &event, echo_pred, reinterpret_cast<XPointer>(&query));
    }
    return FALSE;
}

BOOLEAN zebx_win_wait_for_WM_decorations(WINDOW win)
{
    if (!zebxi_any_is_valid(win) || !can_be_decorated(*record(win)))
        return FALSE;
    const XResourceId shell = widget_window(record(win)->outer_widget);
    if (shell == 0)
        return FALSE;
    const auto deadline = std::chrono::steady_clock::now() + kDecorationWait;
    for (;;) {
        // Tested before the deadline, so a window that is already decorated returns without
        // sleeping, and one more look is taken after the last sleep.
        if (reparented(shell))
            return TRUE;
        if (std::chrono::steady_clock::now() >= deadline)
            return FALSE;
        std::this_thread::sleep_for(kDecorationStep);
    }
}

// The deadline is a length of time counted from the call, not a point in time. A limit of 50 ms
// gives at most six polls, at 0, 10, 20, 30, 40 and 50 ms.
bool wait_until_viewable(XResourceId window, Unmapped unmapped, bool (*still_wanted)(void* data),
                         void* data, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        XWindowAttributes attributes{};
        // Each poll is a round trip, so the answer is the server's state after what was sent.
        if (XGetWindowAttributes(zeb_display, window, &attributes) == 0)
            return false;
        // Success is tested before every reason to give up, so a viewable window counts even when
        // the time has run out.
        if (attributes.map_state == IsViewable)
            return true;
        // A window that is mapped under an unmapped ancestor is IsUnviewable, not IsUnmapped, and
        // is waited for in either mode.
        if (attributes.map_state == IsUnmapped && unmapped == Unmapped::gives_up)
            return false;
        // The callback is optional and is asked once per poll, so the caller can end the wait
        // early.
        if (still_wanted != nullptr && !still_wanted(data))
            return false;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(kViewableStep);
    }
}

}  // namespace zeb
