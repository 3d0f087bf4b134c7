// Application timers: each is an Xt time-out that is armed again every time it expires and
// sends E_TIMER to its window.
#include "native/timer/timer.h"

#include <X11/Intrinsic.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "core/window/record.h"
#include "native/window/helpers.h"
#include "xm/app/startup.h"
#include "zeb/win.h"

namespace {

// The window kinds that may have timers: all but print windows and controls.
constexpr long kTimerKinds = 0x9F5F;

struct Timer {
    long id;
    XtIntervalId timeout;
    WINDOW window;
    long interval;  // milliseconds
    Timer* previous;
    Timer* next;
};

// The running timers in creation order behind a head record that is never removed, and the
// records of stopped timers, kept for reuse.
struct TimerInfo {
    Timer head;
    Timer* tail;
    Timer* free_list;
    long last_id;
};

void init_timers(TimerInfo& info)
{
    info = TimerInfo{};
    info.head.id = -1;
    info.head.timeout = static_cast<XtIntervalId>(-1);
    info.tail = &info.head;
}

void free_chain(Timer* timer)
{
    while (timer != nullptr) {
        Timer* next = timer->next;
        zebv_mem_free(timer);
        timer = next;
    }
}

void term_timers(TimerInfo& info)
{
    for (Timer* t = info.head.next; t != nullptr; t = t->next) {
        if (zeb_context != nullptr)
            XtRemoveTimeOut(t->timeout);
    }
    free_chain(info.head.next);
    free_chain(info.free_list);
    init_timers(info);
}

constinit zeb::ModuleContext<TimerInfo, init_timers, term_timers> timers;

void stop(TimerInfo& info, Timer* timer)
{
    XtRemoveTimeOut(timer->timeout);
    timer->previous->next = timer->next;
    if (timer->next != nullptr)
        timer->next->previous = timer->previous;
    else
        info.tail = timer->previous;
    *timer = Timer{};
    timer->next = info.free_list;
    info.free_list = timer;
}

void timer_refresh(XtPointer client_data, XtIntervalId*)
{
    auto* timer = static_cast<Timer*>(client_data);
    // Armed again first: the handler may destroy the timer, or its record may be reused by
    // the time the handler returns.
    timer->timeout = XtAppAddTimeOut(zeb_context, static_cast<unsigned long>(timer->interval),
                                     timer_refresh, timer);
    WINDOW win = timer->window;
    if (!zeb::zebxi_any_is_valid(win)) {
        stop(timers.get(), timer);
        return;
    }
    EVENT event{};
    event.type = E_TIMER;
    event.v.timer.id = timer->id;
    zebk_win_dispatch_event(win, &event);
}

}  // namespace

extern "C" {

ZEB_API long zebk_timer_create(WINDOW win, long interval)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win) && (zeb::record(win)->head.kind & kTimerKinds) != 0,
                0x00349952, 0);
    ZEB_REQUIRE(interval > 0, 0x00349957, 0);
    TimerInfo& info = timers.get();
    Timer* timer = info.free_list;
    if (timer != nullptr)
        info.free_list = timer->next;
    else
        timer = static_cast<Timer*>(zebv_mem_zalloc(sizeof(Timer)));
    ZEB_REQUIRE(timer != nullptr, 0x0034995C, 0);

    *timer = Timer{++info.last_id, 0, win, interval, info.tail, nullptr};
    info.tail->next = timer;
    info.tail = timer;
    timer->timeout =
        XtAppAddTimeOut(zeb_context, static_cast<unsigned long>(interval), timer_refresh, timer);
    return timer->id;
}

ZEB_API void zebk_timer_destroy(long id)
{
    TimerInfo& info = timers.get();
    Timer* timer = info.head.next;
    while (timer != nullptr && timer->id != id)
        timer = timer->next;
    ZEB_REQUIRE(timer != nullptr, 0x00349961);
    stop(info, timer);
}

}  // extern "C"

namespace zeb {

void zebki_win_destroy_timers(WINDOW win)
{
    TimerInfo& info = timers.get();
    for (Timer* timer = info.head.next; timer != nullptr;) {
        Timer* next = timer->next;
        if (timer->window == win)
            stop(info, timer);
        timer = next;
    }
}

int zebki_timer_count()
{
    int count = 0;
    for (const Timer* t = timers->head.next; t != nullptr; t = t->next)
        ++count;
    return count;
}

}  // namespace zeb
