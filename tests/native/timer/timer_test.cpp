// Timers on Xt's time-outs: they repeat, die with their window and never reuse an id.
#include "native/timer/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <X11/Intrinsic.h>

#include "tests/support/errors.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/window/create.h"
#include "zeb/win.h"

namespace {

using zeb::record;

// Drives timers through a bare Xt application context and records each tick that reaches a
// window's handler. The fixture builds screen, task and document records without widgets; window()
// hands out documents whose handler, count_ticks, appends to the shared ticks list. run_until
// processes time-outs until a condition on that list holds, and the tests then compare counts,
// windows and ids. Ticks arrive only while run_until is processing, so code between two such calls
// sees a steady list.
struct Tick {
    WINDOW win;
    long id;
};

std::vector<Tick> ticks;
// Id of the timer that count_ticks destroys from inside its own tick; 0 matches none, as ids start
// at 1.
long destroy_on_tick = 0;

long count_ticks(WINDOW win, EVENT* event)
{
    if (event->type == E_TIMER) {
        ticks.push_back({win, event->v.timer.id});
        if (event->v.timer.id == destroy_on_tick)
            zebk_timer_destroy(destroy_on_tick);
    }
    return 0;
}

// Xt's application context alone: time-outs need no display.
class Timers : public ::testing::Test {
protected:
    Timers()
    {
        // Xt must be initialized before a context can be made, and the globals and attribute table
        // are set before the first record is created.
        XtToolkitInitialize();
        context_ = XtCreateApplicationContext();
        zeb_context = context_;
        zeb_initialized = TRUE;
        zeb::zebxi_init_sys_attr_table();
        screen_ = zeb::zebxi_new_empty_window(W_SCREEN, nullptr);
        task_ = zeb::zebxi_new_empty_window(W_TASK, screen_);
    }
    ~Timers() override
    {
        // The windows go first, while the context that holds their time-outs still exists.
        for (WINDOW win : made_)
            zebk_vobj_destroy(win);
        zeb_initialized = FALSE;
        XtDestroyApplicationContext(context_);
        zeb_context = nullptr;
    }

    WINDOW window()
    {
        WINDOW win = zeb::zebxi_new_empty_window(W_DOC, task_);
        record(win)->handler = count_ticks;
        record(win)->event_mask = EVENT_MASK_BIT(E_TIMER);
        // The destructor destroys each window listed here, so a test must not destroy one itself.
        made_.push_back(win);
        return win;
    }

    // Runs time-outs until the condition holds or a second has passed.
    template <typename Condition>
    bool run_until(Condition condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            // Blocks until a time-out is due, and the deadline is checked only between time-outs.
            // At least one timer must therefore be alive while this runs, or the call would never
            // return.
            XtAppProcessEvent(context_, XtIMTimer);
        }
        return true;
    }

    static long count_of(long id)
    {
        long n = 0;
        for (const Tick& t : ticks)
            n += t.id == id ? 1 : 0;
        return n;
    }

    std::vector<WINDOW> made_;

private:
    XtAppContext context_;
    WINDOW screen_;
    WINDOW task_;
};

TEST_F(Timers, RepeatWithTheirIdsUntilDestroyed)
{
    WINDOW win = window();
    const long first = zebk_timer_create(win, 10);
    const long second = zebk_timer_create(win, 15);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    ASSERT_TRUE(run_until([&] { return count_of(first) >= 3 && count_of(second) >= 2; }));
    for (const Tick& t : ticks)
        EXPECT_EQ(t.win, win);

    zebk_timer_destroy(first);
    const long before = count_of(first);
    // The second timer serves as the clock: going from about 2 ticks to 6 takes some 60 ms, in
    // which a surviving 10 ms timer would have fired about six times.
    ASSERT_TRUE(run_until([&] { return count_of(second) >= 6; }));
    EXPECT_EQ(count_of(first), before);
    EXPECT_EQ(zeb::zebki_timer_count(), 1);
}

TEST_F(Timers, OneWhoseHandlerDestroysItFiresOnce)
{
    WINDOW win = window();
    // The id is stored before any tick can come, since time-outs run only inside run_until.
    destroy_on_tick = zebk_timer_create(win, 100);
    const long clock = zebk_timer_create(win, 25);
    // Fourteen ticks of 25 ms are about 350 ms, long enough for a repeating 100 ms timer to have
    // fired three times.
    ASSERT_TRUE(run_until([&] { return count_of(clock) >= 14; }));
    EXPECT_EQ(count_of(destroy_on_tick), 1);
}

TEST_F(Timers, DieWithTheirWindowAndLeaveTheirIdsUnused)
{
    WINDOW doomed = window();
    WINDOW other = window();
    zebk_timer_create(doomed, 10);
    const long kept = zebk_timer_create(other, 10);
    zebk_timer_create(doomed, 10);

    // Removes timers 1 and 3 and leaves timer 2 of the other window. The next one created gets 4,
    // so the freed ids 1 and 3 are not handed out again.
    zeb::zebki_win_destroy_timers(doomed);
    EXPECT_EQ(zeb::zebki_timer_count(), 1);
    ASSERT_TRUE(run_until([&] { return count_of(kept) >= 2; }));
    for (const Tick& t : ticks)
        EXPECT_EQ(t.win, other);
    EXPECT_EQ(zebk_timer_create(other, 10), 4);
}

TEST_F(Timers, RefuseWhatCannotHaveATimer)
{
    WINDOW win = window();
    WINDOW control = zeb::zebxi_new_empty_window(WC_PUSHBUTTON, win);
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_timer_create(control, 10), 0);
    EXPECT_EQ(zebk_timer_create(win, 0), 0);
    zebk_timer_destroy(99);
    // The ids stand in the order of the three calls: a control as owner, an interval of 0, and an
    // unknown timer id. The refused creations return 0 and leave no timer behind.
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x00349952, 0x00349957, 0x00349961}));
    EXPECT_EQ(zeb::zebki_timer_count(), 0);
}

}  // namespace
