// The toolkit event queue.
//
// Each queued event puts one wake-up message at the front of Xlib's queue, addressed to the
// top shell, and each wake-up message the shell's handler receives delivers whatever event is
// oldest. The messages thus lie newest first while the events go out in the order queued; a
// message whose event was cancelled or removed finds the queue shorter, at last empty, and
// does nothing. Nested loops (modal dialogs, waits) take the same messages safely.
#include "native/event/queue.h"

#include <cstring>

#include <X11/Intrinsic.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "core/window/event_mask.h"
#include "core/window/record.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "xm/app/startup.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/win.h"

namespace {

constexpr long kTargetKinds = WK_TASK | WK_TOPLEVEL | WK_CHILD | WK_DIALOG;
constexpr MSG_ID kOutOfMemory = 0x01510001;
constexpr char kDequeueAtomName[] = "ZEB_DEQUEUE";
constexpr char kDequeueText[] = "ZEB dequeue";

struct QueuedEvent {
    WINDOW win;
    EVENT event;
    QueuedEvent* next;
};

// First in, first out; the tail is NULL exactly when the head is. Records are recycled
// through the free list and only given back to the allocator at teardown.
struct EventQueue {
    QueuedEvent* head;
    QueuedEvent* tail;
    QueuedEvent* spare;
    Atom dequeue_atom;
};

void free_records(QueuedEvent* q)
{
    while (q != nullptr) {
        QueuedEvent* next = q->next;
        zebv_mem_free(q);
        q = next;
    }
}

void init_queue(EventQueue& queue)
{
    queue = EventQueue{};
}

void term_queue(EventQueue& queue)
{
    free_records(queue.head);
    free_records(queue.spare);
    queue = EventQueue{};
}

constinit zeb::ModuleContext<EventQueue, init_queue, term_queue> event_queue;

bool is_target(WINDOW win)
{
    return zeb::live::contains(win, zeb::live::Kind::window) && zeb::zebxi_any_is_valid(win);
}

QueuedEvent* take_record(EventQueue& queue)
{
    if (queue.spare == nullptr)
        return static_cast<QueuedEvent*>(zebv_mem_alloc(sizeof(QueuedEvent)));
    QueuedEvent* q = queue.spare;
    queue.spare = q->next;
    return q;
}

void give_back(EventQueue& queue, QueuedEvent* q)
{
    q->next = queue.spare;
    queue.spare = q;
}

// Takes the record out of the queue; before is its predecessor, NULL at the head.
void unlink(EventQueue& queue, QueuedEvent* before, QueuedEvent* q)
{
    (before != nullptr ? before->next : queue.head) = q->next;
    if (queue.tail == q)
        queue.tail = before;
    give_back(queue, q);
}

bool is_true(BOOLEAN b)
{
    return b != 0;
}

bool is_edit(int ctl_type)
{
    return ctl_type == WC_EDIT || ctl_type == WC_LISTEDIT;
}

// The queued event that the new one cancels: a window's opposite focus change, or an edit
// control's focus gain for its focus loss. Returns the predecessor through before.
QueuedEvent* cancelled_by(EventQueue& queue, WINDOW win, const EVENT& e, QueuedEvent*& before)
{
    before = nullptr;
    if (e.type == E_FOCUS) {
        for (QueuedEvent* q = queue.head; q != nullptr; before = q, q = q->next) {
            if (q->win == win && q->event.type == E_FOCUS &&
                is_true(q->event.v.focus.active) != is_true(e.v.focus.active))
                return q;
        }
    } else if (e.type == E_CONTROL && is_edit(e.v.ctl.ctl.ctl_type) &&
               is_true(e.v.ctl.ctl.ctl_data.edit.focus_change) &&
               !is_true(e.v.ctl.ctl.ctl_data.edit.gaining)) {
        // The control names itself in ctl_win; whatever its queued gain was sent to counts.
        for (QueuedEvent* q = queue.head; q != nullptr; before = q, q = q->next) {
            const EVENT& held = q->event;
            if (held.type == E_CONTROL && held.v.ctl.ctl.ctl_win == e.v.ctl.ctl.ctl_win &&
                is_true(held.v.ctl.ctl.ctl_data.edit.focus_change) &&
                is_true(held.v.ctl.ctl.ctl_data.edit.gaining))
                return q;
        }
    }
    return nullptr;
}

// The message that wakes the top shell's handler; built here and never sent to the server.
XEvent wake_up_message(const EventQueue& queue)
{
    XEvent message{};
    XClientMessageEvent& m = message.xclient;
    m.type = ClientMessage;
    m.serial = 0;
    m.send_event = True;
    m.display = zeb_display;
    m.window = XtWindow(zeb_top);
    m.message_type = queue.dequeue_atom;
    m.format = 8;
    static_assert(sizeof kDequeueText <= sizeof m.data.b);
    std::memcpy(m.data.b, kDequeueText, sizeof kDequeueText);
    return message;
}

void dequeue_event(Widget, XtPointer, XEvent* x, Boolean*)
{
    EventQueue& queue = event_queue.get();
    if (x->type != ClientMessage || x->xclient.message_type != queue.dequeue_atom ||
        queue.head == nullptr)
        return;
    QueuedEvent* q = queue.head;
    queue.head = q->next;
    if (queue.head == nullptr)
        queue.tail = nullptr;
    const WINDOW win = q->win;
    EVENT event = q->event;
    give_back(queue, q);

    if (is_target(win))
        zebk_win_dispatch_event(win, &event);
    // The font belongs to the event, delivered or not.
    if (event.type == E_FONT)
        zebv_font_destroy(event.v.font.font);
}

}  // namespace

namespace zeb {

void zebki_init_event_queue()
{
    EventQueue& queue = event_queue.get();
    if (queue.spare == nullptr)
        give_back(queue, take_record(queue));
    queue.dequeue_atom = XInternAtom(zeb_display, kDequeueAtomName, False);
    XtAddRawEventHandler(zeb_top, NoEventMask, True, dequeue_event, nullptr);
}

int zebki_enqueue_event(WINDOW win, const EVENT* event)
{
    ZEB_REQUIRE(event != nullptr, 0x00348B2E, 0);
    ZEB_REQUIRE(event->type >= E_CREATE && event->type <= E_USER, 0x00348B33, 0);
    ZEB_REQUIRE(win != nullptr, 0x00348B38, 0);
    ZEB_REQUIRE(is_target(win), 0x00348B42, 0);
    ZEB_REQUIRE((kind_proper(*record(win)) & kTargetKinds) != 0, 0x00348B47, 0);

    EventQueue& queue = event_queue.get();
    QueuedEvent* before = nullptr;
    if (QueuedEvent* opposite = cancelled_by(queue, win, *event, before)) {
        unlink(queue, before, opposite);
        return 1;
    }

    ZEB_REQUIRE(queue.tail != nullptr || queue.head == nullptr, 0x00348B4C, 0);
    // The raw handler sits on screen 1's shell.
    zebxi_set_default_screen();
    QueuedEvent* q = take_record(queue);
    if (q == nullptr) {
        ZEB_REPORT(win, SEV_ERROR, kOutOfMemory);
        return 0;
    }
    q->win = win;
    q->event = *event;
    q->next = nullptr;
    (queue.tail != nullptr ? queue.tail->next : queue.head) = q;
    queue.tail = q;

    // Without a shell the event waits for the next message that is posted.
    if (zeb_display != nullptr && zeb_top != nullptr) {
        XEvent message = wake_up_message(queue);
        XPutBackEvent(zeb_display, &message);
    }
    return 1;
}

void zebki_remove_queued_events(WINDOW win)
{
    EventQueue& queue = event_queue.get();
    QueuedEvent* before = nullptr;
    for (QueuedEvent* q = queue.head; q != nullptr;) {
        QueuedEvent* next = q->next;
        if (q->win == win) {
            const EVENT event = q->event;
            unlink(queue, before, q);
            if (event.type == E_FONT)
                zebv_font_destroy(event.v.font.font);
        } else {
            before = q;
        }
        q = next;
    }
}

}  // namespace zeb
