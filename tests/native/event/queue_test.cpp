// The toolkit event queue on a real Xt shell: cancellation, order, removal and the dispatch
// entry's refusals.
#include "native/event/queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/Xlib.h>

#include "core/window/record.h"
#include "native/event/event_hook.h"
#include "native/event/main_loop.h"
#include "tests/native/event/xt_shell.h"
#include "tests/support/errors.h"
#include "tests/support/window_records.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/win.h"

namespace {

using zeb::zebki_enqueue_event;
using zeb::zebxi_MainLoop;
using zeb::zebxi_process_events_until_pred;
using zeb::zebxi_process_updates;
using zeb::zebxi_wait_for_next_event;
using Journal = std::vector<std::string>;

// Handlers of both fixtures append here and the cases compare the whole vector, so order,
// duplicates and stray entries all show. It is a global, so each fixture's SetUp empties it.
Journal journal;

// Reduces an event to the text the cases compare. The window is left out, so two targets sharing a
// handler can only be told apart by their events. A control event is read as an edit's without
// looking at ctl_type, so only edit notifications belong here. The default branch makes an
// unexpected type show up as an extra entry instead of vanishing.
std::string describe(WINDOW, const EVENT& e)
{
    switch (e.type) {
        case E_FOCUS:
            return e.v.focus.active != 0 ? "focus on" : "focus off";
        case E_CONTROL:
            return std::string("control ") +
                   (e.v.ctl.ctl.ctl_data.edit.gaining != 0 ? "gain" : "loss");
        case E_USER:
            return "user " + std::to_string(e.v.user.id);
        default:
            return "type " + std::to_string(e.type);
    }
}

// The 0 returned here is also the value the start-up case expects back from
// zebk_win_dispatch_event.
long journal_handler(WINDOW win, EVENT* event)
{
    journal.push_back(describe(win, *event));
    return 0;
}

EVENT focus(bool active)
{
    EVENT e{};
    e.type = E_FOCUS;
    e.v.focus.active = active ? TRUE : FALSE;
    return e;
}

EVENT user(long id)
{
    EVENT e{};
    e.type = E_USER;
    e.v.user.id = id;
    return e;
}

// The event is addressed to the parent window and the edit is named only inside it, by ctl_win.
// The id is 3 for every edit, so ctl_win is the only field that tells two edits apart.
EVENT edit_focus(WINDOW control, bool gaining)
{
    EVENT e{};
    e.type = E_CONTROL;
    e.v.ctl.id = 3;
    e.v.ctl.ctl.ctl_type = WC_EDIT;
    e.v.ctl.ctl.ctl_win = control;
    e.v.ctl.ctl.ctl_data.edit.focus_change = TRUE;
    e.v.ctl.ctl.ctl_data.edit.gaining = gaining ? TRUE : FALSE;
    return e;
}

class Queue : public zeb::test::XtShell {
protected:
    void SetUp() override
    {
        XtShell::SetUp();
        journal.clear();
        win = make_target(journal_handler);
    }

    // Expects the event to be accepted, which the queue reports as 1. Callers pass temporaries
    // that are gone by the time the queue is processed, so the cases depend on the queue holding
    // its own copy.
    static void enqueue(WINDOW target, const EVENT& e)
    {
        EXPECT_EQ(zebki_enqueue_event(target, &e), 1);
    }

    WINDOW win = nullptr;
};

TEST_F(Queue, OppositeFocusChangesCancelInPairs)
{
    enqueue(win, focus(false));
    enqueue(win, focus(true));
    zebk_app_process_pending_events();
    EXPECT_TRUE(journal.empty());

    // With an odd number one change must survive: the first "on" and the "off" cancel, and the
    // last "on" is delivered.
    enqueue(win, focus(true));
    enqueue(win, focus(false));
    enqueue(win, focus(true));
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"focus on"}));
}

// The "off" in the middle belongs to another window, so it cancels neither neighbour. The two
// equal "on" events for the first window are not merged either, which leaves three entries in
// queueing order.
TEST_F(Queue, FocusChangesOfOtherWindowsStay)
{
    WINDOW other = make_target(journal_handler);
    enqueue(win, focus(true));
    enqueue(other, focus(false));
    enqueue(win, focus(true));
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"focus on", "focus off", "focus on"}));
}

TEST_F(Queue, AnEditsFocusLossCancelsItsQueuedGain)
{
    WINDOW edit = zeb::test::make_window(WK_CONTROL, WC_EDIT, win);
    WINDOW other = zeb::test::make_window(WK_CONTROL, WC_EDIT, win);
    enqueue(win, edit_focus(edit, true));
    enqueue(win, edit_focus(other, true));
    // The loss is matched on ctl_win and reaches past the other edit's gain to the first record.
    // Both records of this edit go, so the one "control gain" left is the other edit's.
    enqueue(win, edit_focus(edit, false));
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"control gain"}));

    // A loss without a queued gain is delivered.
    journal.clear();
    enqueue(win, edit_focus(edit, false));
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"control loss"}));
}

// Records the client messages of the test's own type that reach the shell.
Atom probe_atom = None;
// Other client messages may reach the shell too, so both the event type and the message type are
// checked before anything is written to the journal.
void probe_handler(Widget, XtPointer, XEvent* event, Boolean*)
{
    if (event->type == ClientMessage && event->xclient.message_type == probe_atom)
        journal.push_back("x event");
}

TEST_F(Queue, QueuedEventsGoOutInOrderAheadOfPendingXEvents)
{
    probe_atom = XInternAtom(display, "ZEB_TEST_PROBE", False);
    // Client messages have no event mask bit. The handler therefore asks for nonmaskable events
    // with True, and with False it would not be called for the probe.
    XtAddRawEventHandler(shell, NoEventMask, True, probe_handler, nullptr);
    XEvent probe{};
    probe.xclient.type = ClientMessage;
    probe.xclient.window = XtWindow(shell);
    probe.xclient.message_type = probe_atom;
    probe.xclient.format = 32;
    // An empty event mask makes the server send the event to the client that created the window,
    // which is this process.
    XSendEvent(display, XtWindow(shell), False, NoEventMask, &probe);
    // XSync waits until the server has handled the request, so the probe is already in Xlib's
    // queue before the first toolkit event is queued. Without that, the order checked below could
    // come from a late arrival.
    XSync(display, False);
    ASSERT_GT(XPending(display), 0);

    enqueue(win, user(1));
    enqueue(win, user(2));
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"user 1", "user 2", "x event"}));
}

// Queues again from inside a handler, as a callback does.
long requeue_handler(WINDOW win, EVENT* event)
{
    journal.push_back(describe(win, *event));
    // Only id 1 queues a follow-up. The new event has id 3, so handling it adds nothing and
    // processing comes to an end.
    if (event->v.user.id == 1) {
        const EVENT next = user(3);
        zebki_enqueue_event(win, &next);
    }
    return 0;
}

TEST_F(Queue, EventsQueuedByAHandlerFollowThoseAlreadyQueued)
{
    // Swaps the handler in the window's record, so the target made by SetUp can be reused.
    zeb::record(win)->handler = requeue_handler;
    enqueue(win, user(1));
    enqueue(win, user(2));
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"user 1", "user 2", "user 3"}));
}

// The queue holds 1, 2, 3, 4, with 2 and 4 for the window being removed. That takes one record
// from the middle and one from the end, leaving 1 and 3.
TEST_F(Queue, RemovingAWindowsEventsKeepsTheRestInOrder)
{
    WINDOW other = make_target(journal_handler);
    enqueue(other, user(1));
    enqueue(win, user(2));
    enqueue(other, user(3));
    enqueue(win, user(4));  // the last record goes: the tail moves back
    zeb::zebki_remove_queued_events(win);
    // Queueing once more checks the end of the list: 5 has to be linked behind 3, and would be
    // lost if the tail still referred to the removed record 4.
    enqueue(other, user(5));
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"user 1", "user 3", "user 5"}));
}

// The event is accepted while its window is alive, and the window is destroyed before processing.
// The later event for the living window must still arrive.
TEST_F(Queue, EventsOfAWindowThatWentAwayAreDropped)
{
    WINDOW gone = make_target(journal_handler);
    enqueue(gone, user(1));
    enqueue(win, user(2));
    zeb::test::destroy_window(gone);
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"user 2"}));
}

TEST_F(Queue, NothingIsDispatchedBeforeStartUpHasFinished)
{
    // A global flag, so it has to be set back to TRUE before the second half. While it is FALSE,
    // direct dispatch answers -1, and a queued event is accepted but does not reach the handler.
    zeb_initialized = FALSE;
    EVENT e = user(1);
    EXPECT_EQ(zebk_win_dispatch_event(win, &e), -1);
    enqueue(win, e);
    zebk_app_process_pending_events();
    EXPECT_TRUE(journal.empty());

    zeb_initialized = TRUE;
    EXPECT_EQ(zebk_win_dispatch_event(win, &e), 0);
    // The single entry comes from the direct dispatch just above, as the queue is not processed
    // again.
    EXPECT_EQ(journal, (Journal{"user 1"}));
}

// Refusals differ by entry: queueing answers 0 and direct dispatch answers -1. A control is
// refused although it is a live window, as are a null window, a destroyed one, a null event and an
// E_QEL event.
TEST_F(Queue, OnlyWindowsOfTheFourKindsTakeEvents)
{
    zeb::test::ErrorCapture capture;
    WINDOW control = zeb::test::make_window(WK_CONTROL, WC_PUSHBUTTON, win);
    WINDOW gone = make_target(journal_handler);
    zeb::test::destroy_window(gone);
    EVENT e = user(1);
    EVENT qel{};
    qel.type = E_QEL;

    EXPECT_EQ(zebki_enqueue_event(win, nullptr), 0);
    EXPECT_EQ(zebki_enqueue_event(win, &qel), 0);
    EXPECT_EQ(zebki_enqueue_event(nullptr, &e), 0);
    EXPECT_EQ(zebki_enqueue_event(gone, &e), 0);
    EXPECT_EQ(zebki_enqueue_event(control, &e), 0);
    EXPECT_EQ(zebk_win_dispatch_event(control, &e), -1);
    EXPECT_EQ(zebk_win_dispatch_event(gone, &e), -1);
    // Seven refused calls give seven ids in call order. The last two are equal because the
    // dispatch entry reports a control and a destroyed window alike.
    EXPECT_EQ(capture.ids(), (std::vector<MSG_ID>{0x00348B2E, 0x00348B33, 0x00348B38, 0x00348B42,
                                                  0x00348B47, 0x00348B29, 0x00348B29}));
    zebk_app_process_pending_events();
    EXPECT_TRUE(journal.empty());
}

}  // namespace

namespace {

class MainLoop : public zeb::test::XtShell {
protected:
    void SetUp() override
    {
        XtShell::SetUp();
        // What the server says about the new shell is not the cases' business.
        XSync(display, False);
        // Events already on their way are fetched and handled before the probe handler exists and
        // before the journal is cleared. Leftovers would otherwise upset the cases that count
        // steps or expect nothing to be pending.
        zebk_app_process_pending_events();
        journal.clear();
        probe_atom = XInternAtom(display, "ZEB_TEST_PROBE", False);
        XtAddRawEventHandler(shell, NoEventMask, True, probe_handler, nullptr);
    }

    // XFlush only sends the request and does not wait for the event to come back. A case must
    // therefore wait for the next event, or call XSync when it needs several probes pending at
    // once.
    void send_probe()
    {
        XEvent probe{};
        probe.xclient.type = ClientMessage;
        probe.xclient.window = XtWindow(shell);
        probe.xclient.message_type = probe_atom;
        probe.xclient.format = 32;
        XSendEvent(display, XtWindow(shell), False, NoEventMask, &probe);
        XFlush(display);
    }
};

int hook_calls = 0;
// Returning FALSE tells the loop to drop the event, so the probe handler is not reached.
BOOLEAN discard_everything(XEvent*)
{
    ++hook_calls;
    return FALSE;
}

TEST_F(MainLoop, TheXEventHookMayDiscardEvents)
{
    zeb::event_hook_p = discard_everything;
    send_probe();
    zebxi_wait_for_next_event();
    zebk_app_process_pending_events();
    // The probe passes through both the wait and the processing call, yet the hook must see it
    // only once.
    EXPECT_EQ(hook_calls, 1);
    EXPECT_TRUE(journal.empty());

    // Clearing the hook shows that the same probe is delivered without it.
    zeb::event_hook_p = nullptr;
    send_probe();
    zebxi_wait_for_next_event();
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"x event"}));
}

TEST_F(MainLoop, WaitingLeavesTheEventForTheNextStep)
{
    send_probe();
    zebxi_wait_for_next_event();
    EXPECT_TRUE(journal.empty());
    EXPECT_GT(XPending(display), 0);
    // A step with argument 0 returns 1 after handling an event and 0 when nothing is pending. The
    // second call also shows that it does not block on an empty queue.
    EXPECT_EQ(zebxi_MainLoop(0), 1);
    EXPECT_EQ(journal, (Journal{"x event"}));
    EXPECT_EQ(zebxi_MainLoop(0), 0);
}

// Reads the global journal and ignores its argument, which is why the cases pass null.
BOOLEAN two_seen(void*)
{
    return journal.size() >= 2 ? TRUE : FALSE;
}

TEST_F(MainLoop, StepsRunUntilThePredicateHoldsOrNothingIsPending)
{
    for (int i = 0; i < 3; ++i)
        send_probe();
    // All three probes must have arrived first, since running out of pending events is the other
    // way for the call to end.
    XSync(display, False);
    // The run stops at the second probe and returns 1, leaving the third pending. With the journal
    // cleared, the next run handles that third probe, finds nothing more, and returns 0 with one
    // entry, short of the predicate's two.
    EXPECT_EQ(zebxi_process_events_until_pred(two_seen, nullptr), 1);
    EXPECT_EQ(journal.size(), 2u);
    journal.clear();
    EXPECT_EQ(zebxi_process_events_until_pred(two_seen, nullptr), 0);
    EXPECT_EQ(journal.size(), 1u);
}

void expose_handler(Widget, XtPointer, XEvent* event, Boolean*)
{
    if (event->type == Expose)
        journal.push_back("expose");
}

TEST_F(MainLoop, DrainingUpdatesDispatchesExposuresOnly)
{
    // The ExposureMask given here makes Xt select exposures on the shell's window, and the events
    // sent below with that mask go to clients that selected it.
    XtAddEventHandler(shell, ExposureMask, False, expose_handler, nullptr);
    send_probe();
    XEvent expose{};
    expose.xexpose.type = Expose;
    expose.xexpose.window = XtWindow(shell);
    XSendEvent(display, XtWindow(shell), False, ExposureMask, &expose);
    XSendEvent(display, XtWindow(shell), False, ExposureMask, &expose);
    // The exposures were sent without a flush or sync, so this call has to fetch them itself. The
    // probe was sent before them but stays queued until the general processing call.
    zebxi_process_updates();
    EXPECT_EQ(journal, (Journal{"expose", "expose"}));
    zebk_app_process_pending_events();
    EXPECT_EQ(journal, (Journal{"expose", "expose", "x event"}));
}

}  // namespace
