// The notebook control under real input: clicks on tabs, a held arrow, the shown page kept
// while tabs come and go, and handlers that destroy what the notebook is working on.
#include <chrono>
#include <vector>

#include "core/notebook/model.h"
#include "core/window/record.h"
#include "native/notebook/layout.h"
#include "tests/native/notebook/notebook_fixture.h"
#include "tests/support/gui/xserver.h"
#include "zeb/attr.h"
#include "zeb/notebk.h"
#include "zeb/win.h"

// Xlib after gtest, whose None it would define away.
#include <X11/Intrinsic.h>

namespace {

using namespace std::chrono_literals;
using zeb::test::NotebookTest;
using zeb::test::pump_until;
using zeb::test::state_of;
using NotebookControl = NotebookTest;

// The middle of a drawn tab, in the notebook's client coordinates.
POINT middle_of(WINDOW nb, short tab)
{
    zeb::notebook_layout::Layout l;
    // The layout is worked out afresh on each call, so the point holds only until tabs are added,
    // removed or scrolled.
    zeb::notebook_layout::lay_out(nb, state_of(nb), l);
    const RECT r = zeb::notebook_layout::tab_rect(l, tab);
    // POINT takes the vertical coordinate first, so the middle of the strip's height comes before
    // the middle of the tab's width.
    return POINT{static_cast<short>(l.strip_top + l.strip_height / 2),
                 static_cast<short>((r.left + r.right) / 2)};
}

TEST_F(NotebookControl, AClickOnATabSendsOneControlEventAndSwapsTheFaces)
{
    WINDOW nb = make_notebook(500, {"one", "two", "three"});
    const WINDOW first = zebv_notebk_get_face(nb, 0, 0);
    const WINDOW second = zebv_notebk_get_face(nb, 1, 0);
    EXPECT_TRUE(visible(first));
    EXPECT_FALSE(visible(second));
    EXPECT_EQ(state_of(nb).press & zeb::kRightArrowActive, 0);

    const POINT at = middle_of(nb, 1);
    click(nb, at.h, at.v);
    ASSERT_TRUE(pump_until([&] { return !controls.empty(); }));
    // The predicate never holds, so this pumps for the full 200 ms and gives a second, unwanted
    // event time to arrive before the count is checked.
    pump_until([] { return false; }, 200ms);
    ASSERT_EQ(controls.size(), 1U);
    const EVENT& e = controls[0];
    // The id that make_notebook gives to each notebook it creates.
    EXPECT_EQ(e.v.ctl.id, 7);
    EXPECT_EQ(e.v.ctl.ctl.ctl_type, WC_NOTEBOOK);
    EXPECT_EQ(e.v.ctl.ctl.ctl_win, nb);
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.notebook.face, second);
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.notebook.tab, 1);
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.notebook.page, 0);
    EXPECT_TRUE(visible(second));
    EXPECT_FALSE(visible(first));
    EXPECT_EQ(state_of(nb).front_tab, 1);
}

TEST_F(NotebookControl, AHeldArrowRepeatsAndAReleaseElsewhereSelectsNothing)
{
    std::vector<const char*> titles(12, "a rather long tab");
    WINDOW nb = make_notebook(400, titles, false);
    ASSERT_NE(state_of(nb).press & zeb::kRightArrowActive, 0);

    // RECT runs top, left, bottom, right: 300 high and 400 wide, the size make_notebook used. The
    // arrow is therefore pressed at x = 390.
    const RECT client{0, 0, 300, 400};
    const int arrow_x = client.right - 10;
    const int arrow_y = state_of(nb).strip_top + state_of(nb).strip_height - 10;
    const auto start = std::chrono::steady_clock::now();
    press(nb, arrow_x, arrow_y, true);
    ASSERT_TRUE(pump_until([&] { return state_of(nb).first_visible >= 3; }, 4000ms));
    const auto took = std::chrono::steady_clock::now() - start;
    press(nb, arrow_x, arrow_y, false);
    // That adds up to 1100 ms, so the bound leaves 100 ms of slack, yet three steps of 200 ms
    // without the longer first wait would fail it.
    EXPECT_GE(took, 1000ms);  // 700 ms, then two more at 200 ms
    // The release reaches the notebook only through the event queue, and the tabs may scroll again
    // before it does, so the position is read after the press has ended.
    pump_until([&] { return state_of(nb).pressed_item == zeb::kHitNothing; });
    const short scrolled = state_of(nb).first_visible;
    // Longer than two repeat intervals, so a repeat that outlived the release would show as a
    // changed position.
    pump_until([] { return false; }, 500ms);
    EXPECT_EQ(state_of(nb).first_visible, scrolled);

    // The first visible tab is at least number 3, so selecting it by mistake could not be confused
    // with the front tab, which is still 0. The release at y = 290 is near the bottom of the
    // client area, away from the tab.
    const POINT at = middle_of(nb, scrolled);
    press(nb, at.h, at.v, true);
    press(nb, at.h, 290, false);
    pump_until([] { return false; }, 300ms);
    EXPECT_TRUE(controls.empty());
    EXPECT_EQ(state_of(nb).front_tab, 0);
}

TEST_F(NotebookControl, TabsAndPagesBeforeTheFrontKeepTheShownPageInFront)
{
    WINDOW nb = make_notebook(500, {"one", "two", "three"});
    zebv_notebk_set_front_page(nb, 1, 0);
    const WINDOW shown = zebv_notebk_get_face(nb, 1, 0);
    // Indexes shift but the shown page does not: a tab put in at 0 moves the front tab from 1 to
    // 2, and a page put in at 0 of that tab moves the front page from 0 to 1.
    zebv_notebk_add_tab(nb, 0, "zero", nullptr);
    EXPECT_EQ(state_of(nb).front_tab, 2);
    zebv_notebk_add_page(nb, 2, 0, "before", nullptr);
    EXPECT_EQ(state_of(nb).front_page, 1);
    // The page has to go first, while its tab is still number 2; removing tab 0 renumbers it to 1.
    zebv_notebk_rem_page(nb, 2, 0);
    zebv_notebk_rem_tab(nb, 0);
    EXPECT_EQ(state_of(nb).front_tab, 1);
    EXPECT_EQ(state_of(nb).front_page, 0);

    // The old face goes when another page comes to the front.
    zebv_notebk_set_front_page(nb, 0, 0);
    EXPECT_FALSE(visible(shown));
    EXPECT_TRUE(visible(zebv_notebk_get_face(nb, 0, 0)));
}

TEST_F(NotebookControl, TheParentMayDestroyTheNotebookOrAFaceFromItsHandler)
{
    WINDOW nb = make_notebook(500, {"one", "two", "three"});
    on_control = [&](const EVENT& e) { zebk_vobj_destroy(e.v.ctl.ctl.ctl_win); };
    const POINT at = middle_of(nb, 2);
    click(nb, at.h, at.v);
    ASSERT_TRUE(pump_until([&] { return !controls.empty(); }));
    // Asked directly, because state_of would fail the test for a notebook that has no state.
    EXPECT_EQ(zeb::notebook_state(nb), nullptr);

    // Bringing a page to the front from code also runs this handler, as the next case relies on,
    // and make_notebook does so. Left in place, the handler would destroy the new notebook during
    // its creation.
    on_control = nullptr;
    WINDOW other = make_notebook(500, {"one", "two"});
    const WINDOW old_face = zebv_notebk_get_face(other, 0, 0);
    on_control = [&](const EVENT&) { zebk_vobj_destroy(old_face); };
    zebv_notebk_set_front_page(other, 1, 0);
    EXPECT_EQ(zebv_notebk_get_face(other, 0, 0), nullptr);
    EXPECT_TRUE(visible(zebv_notebk_get_face(other, 1, 0)));

    // A face whose destruction takes the notebook with it.
    const WINDOW face =
        zebv_notebk_create_face(other, 0, 0, EVENT_MASK_BIT(E_DESTROY), nullptr, nullptr);
    ASSERT_NE(face, nullptr);
    // The handler is a lambda without captures, so it can reach the notebook only through a
    // variable of static storage.
    static WINDOW doomed = nullptr;
    doomed = other;
    zeb::record(face)->handler = [](WINDOW, EVENT* event) -> long {
        if (event->type == E_DESTROY)
            zebk_vobj_destroy(doomed);
        return 0;
    };
    // Removing the page destroys its face, whose E_DESTROY handler destroys the notebook while the
    // removal is still under way.
    zebv_notebk_rem_page(other, 0, 0);
    EXPECT_EQ(zeb::notebook_state(other), nullptr);
}

}  // namespace

// The strip beside the tabs shows what lies behind the notebook, the task window's background,
// even before any Motif control has told the toolkit its colours.
TEST_F(NotebookControl, TheStripBesideTheTabsShowsTheBackground)
{
    WINDOW nb = make_notebook(500, {"one"});
    pump_until([] { return false; }, 200ms);
    // Keeps the 24 colour bits only, so that flag bits above them cannot upset the comparison with
    // a pixel.
    const unsigned long back =
        static_cast<unsigned long>(zebk_vobj_get_attr(nullptr, ATTR_BACK_COLOR)) & 0xFFFFFF;
    ASSERT_NE(back, 0UL);
    const Window window = XtWindow(zeb::record(nb)->client_widget);
    EXPECT_EQ(zeb::test::pixel_at(toolkit->observer(), window, 490, 6), back);
}
