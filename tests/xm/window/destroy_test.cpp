// Destroying windows: what goes first, what each window is told, and what is left.
#include "xm/window/destroy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/Intrinsic.h>

#include "core/memory/live.h"
#include "native/timer/timer.h"
#include "native/window/helpers.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/gui/toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "xm/window/teardown.h"
#include "zeb/registry.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::test::make_control;
using zeb::test::make_dialog;
using zeb::test::make_pixmap;
using zeb::test::make_window;
using zeb::test::Toolkit;
using zeb::test::WindowSpec;

// Every E_DESTROY seen, by the name each window carries as its application data.
std::vector<std::string> destroyed;

// What a window's E_DESTROY handler does besides recording it.
std::vector<std::pair<WINDOW, std::vector<WINDOW>>> destroy_on_destroy;

// Whether every top-level and child window still had its side block when told of its
// destruction.
bool side_blocks_kept = true;

// The name is read at the moment of the event, so the order of destroyed is the order in which the
// windows were told. Other events return before app_data is touched; a window that reaches
// E_DESTROY needs its name set by then.
long recorder(WINDOW win, EVENT* event)
{
    if (event->type != E_DESTROY)
        return 0;
    destroyed.emplace_back(static_cast<const char*>(record(win)->head.app_data));
    // Dialogs are outside this check. The result is carried on with &&, so one window without its
    // side block leaves the flag false for the rest of the case.
    if ((zeb::kind_proper(*record(win)) & (WK_TOPLEVEL | WK_CHILD)) != 0)
        side_blocks_kept = side_blocks_kept && record(win)->side_block != nullptr;
    // Each victim is destroyed while win is still in its own destruction, so recorder can be
    // entered again from here. The nested calls only read destroy_on_destroy, which keeps this
    // iteration valid.
    for (auto& [who, victims] : destroy_on_destroy) {
        if (who == win) {
            for (WINDOW victim : victims)
                zebk_vobj_destroy(victim);
        }
    }
    return 0;
}

// The name is handed on as a pointer and read back by recorder, so it must outlive the window. The
// cases pass string literals.
WindowSpec named(const char* name, int type = W_DOC)
{
    WindowSpec spec;
    spec.type = type;
    spec.title = name;
    spec.handler = recorder;
    spec.app_data = const_cast<char*>(name);
    return spec;
}

// A plain child; under a dialog, whose children have no border, a borderless one.
WINDOW child(WINDOW parent, const char* name)
{
    const bool under_dialog = zeb::kind_proper(*record(parent)) == WK_DIALOG;
    WindowSpec spec = named(name, under_dialog ? W_NO_BORDER : W_PLAIN);
    spec.rect = RECT{5, 5, 40, 60};
    return make_window(parent, spec);
}

WINDOW dialog(const char* name, WINDOW parent, int resource = 0)
{
    WINDOW win = make_dialog(W_MODELESS, name, parent, resource, recorder);
    // The name is set after creation, which is early enough because recorder reads it for
    // E_DESTROY alone.
    record(win)->head.app_data = const_cast<char*>(name);
    return win;
}

// The handle is looked up as a key without going through record(), so a case can ask about a
// window it has already destroyed.
bool live(WINDOW win)
{
    return zeb::live::contains(win, zeb::live::Kind::window);
}

// Counts the toolkit's blocks from the first allocation of the process on.
struct CountedBlocks {
    CountedBlocks() { zeb::test::install_failing_allocator(); }
};

// Base classes are constructed before members, so the counting allocator is in place before
// toolkit starts up.
class Destruction : public ::testing::Test, private CountedBlocks {
protected:
    void SetUp() override
    {
        // These lists and the flag are shared by all cases in the process, so what an earlier case
        // left must go first.
        destroyed.clear();
        destroy_on_destroy.clear();
        side_blocks_kept = true;
        // The table of live records lasts; it grows before counting starts.
        zeb::live::reserve(1024);
        // The baseline is taken last. It includes the blocks of toolkit, a member that exists
        // before SetUp runs, and the grown table, so only what the case itself makes can change
        // the count.
        blocks_before = zeb::test::blocks_in_use();
    }
    // Every record, side block and list entry of what the case made is back.
    void expect_all_freed() const { EXPECT_EQ(zeb::test::blocks_in_use(), blocks_before); }

    Toolkit toolkit;
    long blocks_before = 0;
};

TEST_F(Destruction, OwnedWindowsGoFirstAndDepthFirst)
{
    WINDOW top = make_window(xm_task_win, named("top"));
    WINDOW outer = child(top, "outer");
    WINDOW inner = child(outer, "inner");
    // The button is not given recorder, so its end shows through live() and not in destroyed.
    WINDOW button = make_control(outer, WC_PUSHBUTTON, "OK", RECT{2, 2, 22, 60});
    WINDOW owned = dialog("owned", top);
    child(owned, "owned.child");
    // This dialog has no owner, so it must survive the destruction of top.
    WINDOW other = dialog("other", nullptr);

    zebk_vobj_destroy(top);

    // The owned dialog goes before the child windows of top, and in each branch the innermost
    // window is told first.
    EXPECT_EQ(destroyed,
              (std::vector<std::string>{"owned.child", "owned", "inner", "outer", "top"}));
    EXPECT_TRUE(side_blocks_kept);
    for (WINDOW gone : {top, outer, inner, button})
        EXPECT_FALSE(live(gone));
    EXPECT_EQ(zeb::xm_list_topwin, nullptr);
    EXPECT_EQ(zeb::xm_list_dialog, record(other));
    EXPECT_TRUE(zeb::zebxi_any_is_valid(other));
    // The dialog was made after the baseline was taken, so it has to go before the blocks are
    // compared.
    zebk_vobj_destroy(other);
    expect_all_freed();
}

TEST_F(Destruction, HandlersMayDestroyTheirParentAndSiblings)
{
    WINDOW top = make_window(xm_task_win, named("top"));
    WINDOW c = child(top, "c");
    WINDOW b = child(top, "b");
    WINDOW a = child(top, "a");  // the head of the child list
    // While top is being destroyed, a is told first and asks for top, c and itself; c then asks
    // for b and top. Requests for windows already under way add nothing, so each name appears
    // once, in the order a, c, b, top.
    destroy_on_destroy = {{a, {top, c, a}}, {c, {b, top}}};

    zebk_vobj_destroy(top);

    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "c", "b", "top"}));
    for (WINDOW gone : {top, a, b, c})
        EXPECT_FALSE(live(gone));
    expect_all_freed();
}

TEST_F(Destruction, ParentDestroyedFromInsideAChildsDestruction)
{
    WINDOW top = make_window(xm_task_win, named("top"));
    WINDOW sibling = child(top, "sibling");
    WINDOW middle = child(top, "middle");
    WINDOW leaf = child(middle, "leaf");
    make_control(middle, WC_CHECKBOX, "x", RECT{0, 0, 20, 40});
    destroy_on_destroy = {{leaf, {top}}};

    zebk_vobj_destroy(middle);

    // The leaf is told first and destroys top from its handler. That nested call takes sibling,
    // passes over middle, which is already under way, and tells top; middle is told last, when
    // control returns to the outer call.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"leaf", "sibling", "top", "middle"}));
    for (WINDOW gone : {top, sibling, middle, leaf})
        EXPECT_FALSE(live(gone));
    EXPECT_EQ(zeb::xm_list_topwin, nullptr);
    expect_all_freed();
}

TEST_F(Destruction, RefusesTheScreenWindowAndStaleHandles)
{
    zeb::test::ErrorCapture errors;
    zebk_vobj_destroy(xm_screen_win);
    EXPECT_TRUE(errors.saw(0x01230001));
    EXPECT_TRUE(zeb::zebxi_any_is_valid(xm_screen_win));
    EXPECT_EQ(zebv_vobj_is_valid(xm_screen_win), TRUE);

    WINDOW top = make_window(xm_task_win, named("top"));
    zebk_vobj_destroy(top);
    // The refusal of the screen window is dropped here, so the list below holds only the errors of
    // the two stale handles.
    errors.clear();
    zebk_vobj_destroy(top);
    // The address of a local variable was never a window, and it must be reported just like a
    // handle whose window is gone.
    int not_a_window = 0;
    zebk_vobj_destroy(reinterpret_cast<WINDOW>(&not_a_window));
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x01220002, 0x01220002}));
    EXPECT_EQ(destroyed.size(), 1U);
}

TEST_F(Destruction, TimersAndPixmapsGoWithTheirWindow)
{
    WINDOW top = make_window(xm_task_win, named("top"));
    WINDOW pixmap = make_pixmap(top, 8, 8);
    WINDOW other_pixmap = make_pixmap(xm_task_win, 8, 8);
    zebk_timer_create(top, 1000);
    zebk_timer_create(pixmap, 1000);
    const long kept = zebk_timer_create(other_pixmap, 1000);

    zebk_vobj_destroy(top);
    EXPECT_FALSE(live(pixmap));
    // Of the three timers, one goes with top and one with the pixmap that top owns. The one on the
    // task window's pixmap stays.
    EXPECT_EQ(zeb::zebki_timer_count(), 1);

    zebk_vobj_destroy(other_pixmap);
    EXPECT_EQ(zeb::zebki_timer_count(), 0);
    EXPECT_EQ(zeb::xm_list_pixmap, nullptr);
    (void)kept;
}

TEST_F(Destruction, ResourceDialogIsHiddenForReuse)
{
    // The resource number makes the difference: with the default 0 a dialog is freed, while this
    // one is told of its destruction and then kept, hidden, with its controls.
    WINDOW kept = dialog("kept", nullptr, 4711);
    make_control(kept, WC_PUSHBUTTON, "OK", RECT{5, 5, 25, 65});

    zebk_vobj_destroy(kept);

    EXPECT_EQ(destroyed, (std::vector<std::string>{"kept"}));
    const zeb::WindowRecord& w = *record(kept);
    EXPECT_TRUE(live(kept));
    EXPECT_EQ(w.part.dialog.hidden_for_reuse, 1);
    EXPECT_EQ(w.being_destroyed, 1);
    EXPECT_NE(w.control_list, nullptr);
    EXPECT_FALSE(XtIsManaged(w.main_widget));
    EXPECT_EQ(zeb::xm_list_dialog, &w);
}

// The expected text gives the order: the newer top-level window first, an owned dialog before the
// child windows, then the dialog without an owner, and the task window last.
TEST_F(Destruction, DestroyingTheTaskWindowEndsTheProcessAfterEveryWindow)
{
    // In this style the test binary is started again for the death test, so the process that ends
    // has gone through the fixture itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            WINDOW first = make_window(xm_task_win, named("first"));
            child(first, "first.child");
            make_window(xm_task_win, named("second"));
            dialog("first.dialog", first);
            dialog("free", nullptr);
            record(xm_task_win)->handler = recorder;
            record(xm_task_win)->event_mask = -1;
            record(xm_task_win)->head.app_data = const_cast<char*>("task");
            atexit([] {
                // The order can only be printed on the way out, because the destruction does not
                // return. EXPECT_EXIT matches what the process wrote to stderr.
                for (const std::string& name : destroyed)
                    std::fprintf(stderr, "%s ", name.c_str());
            });
            zebk_vobj_destroy(xm_task_win);
        },
        ::testing::ExitedWithCode(0), "second first.dialog first.child first free task ");
}

// The task window's destruction ends the process before it returns; the records it put aside
// are freed on the way out all the same.
TEST_F(Destruction, RecordsPutAsideAreFreedWhenTheProcessEndsInsideADestruction)
{
    WINDOW pixmap = make_pixmap(xm_task_win, 8, 8);
    {
        const zeb::TeardownScope outer;
        zebk_vobj_destroy(pixmap);
        EXPECT_FALSE(live(pixmap));
        // This is called while outer is still open, as happens when the process ends in the middle
        // of a destruction.
        zeb::free_records_put_aside();
        expect_all_freed();
    }
    // Closing the scope must not free the same records a second time, so the count is compared
    // again.
    expect_all_freed();
}

// Only the close status set beforehand separates this from the case that ends with 0.
TEST_F(Destruction, AFatalMessageEndsTheProcessAsAFailure)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zeb::zebxi_set_close_status(1);
            zebk_vobj_destroy(xm_task_win);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(Destruction, AnyWindowEndsTheProcessBeforeStartUpHasFinished)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WINDOW top = make_window(xm_task_win, named("top"));
    // The flag is changed inside the statement, which runs in the child process, so the later
    // cases keep their finished start-up.
    EXPECT_EXIT(
        {
            zeb_initialized = FALSE;
            zebk_vobj_destroy(top);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
