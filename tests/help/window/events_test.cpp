// The help window's handlers: keys, clicks, buttons while a pop-up is open, closing, and the
// drawing area's updates.
#include "help/viewer/window/events.h"

#include <gtest/gtest.h>

#include <vector>

#include <zeb/attr.h>
#include <zeb/ctl.h>
#include <zeb/registry.h>
#include <zeb/win.h>

#include "core/window/record.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/topic_window.h"
#include "help/viewer/window/view.h"
#include "tests/help/window/window_fixture.h"

namespace zeb::test {
namespace {

// Passed with the second argument of char_event set to true, like 303 and 307 below; 9 and 13 are
// plain characters and leave it out.
constexpr int kBackTab = 315;

TEST(HelpWindowKeys, TabVisitsOnlyTheButtonsThatLeadSomewhere)
{
    HelpWindows help;
    help.show(3);  // no history before it, no sequence
    WINDOW win = help.topic_window();
    help::PerWindow& pw = help.state(win);
    std::vector<int> visited;
    // Four presses go round the ring once: the three buttons that can be used here, then 0, which
    // stands for no button.
    for (int i = 0; i < 4; ++i) {
        EVENT tab = char_event(9);
        help::helpgi_helpwin_eh(win, &tab);
        visited.push_back(pw.focus_control);
    }
    EXPECT_EQ(visited, (std::vector<int>{help::kSearchButton, help::kBookmarksButton,
                                         help::kBookmarkButton, 0}));
    EVENT back_tab = char_event(kBackTab, true);
    // From 0 the ring runs backwards to its last button.
    help::helpgi_helpwin_eh(win, &back_tab);
    EXPECT_EQ(pw.focus_control, help::kBookmarkButton);

    // With a topic before it, Back joins the ring.
    help.show(2);
    // The focus is put there by hand, so a single Tab shows whether Back comes next instead of 0.
    pw.focus_control = help::kBookmarkButton;
    EVENT tab = char_event(9);
    help::helpgi_helpwin_eh(win, &tab);
    EXPECT_EQ(pw.focus_control, help::kBackButton);
}

TEST(HelpWindowKeys, ReturnFollowsTheCaretLink)
{
    HelpWindows help;
    help.show(1);
    WINDOW win = help.topic_window();
    help::PerWindow& pw = help.state(win);
    // With no caret yet, this key puts it on the first link, which gives Return something to
    // follow.
    EVENT right = char_event(303, true);
    help::helpgi_helpwin_eh(win, &right);
    ASSERT_NE(pw.caret, nullptr);
    ASSERT_EQ(pw.caret->kind, help::kTangleJump);
    EVENT enter = char_event(13);
    help::helpgi_helpwin_eh(win, &enter);
    EXPECT_EQ(pw.topic_id, 2);
    EXPECT_EQ(pw.history_count, 2);
}

TEST(HelpWindowClicks, OnlyAPressAndReleaseOfOneButtonOnALinkFollowsIt)
{
    HelpWindows help;
    help.show(1);
    WINDOW win = help.topic_window();
    help::PerWindow& pw = help.state(win);
    const help::Tangle* link = first_link(pw);
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(link->kind, help::kTangleJump);
    WINDOW drawing = pw.view->drawing;
    // The page is not scrolled, so the link's place in the topic is also its place in the window.
    // The point lies two pixels inside the link's corner.
    const int v = link->y + 2;
    const int h = link->x + 2;
    // Both events go straight to the handler, which has to remember the press until the release
    // comes.
    const auto click = [&](int down_v, int down_h, short down, int up_v, int up_h, short up) {
        EVENT press = mouse_event(E_MOUSE_DOWN, down_v, down_h, down);
        EVENT release = mouse_event(E_MOUSE_UP, up_v, up_h, up);
        help::helpgi_drawwin_eh(drawing, &press);
        help::helpgi_drawwin_eh(drawing, &release);
    };
    click(v, h, MOUSE_BUTTON_LEFT, v + 100, h, MOUSE_BUTTON_LEFT);  // released elsewhere
    click(v, h, MOUSE_BUTTON_LEFT, v, h, MOUSE_BUTTON_RIGHT);       // another button
    EXPECT_EQ(pw.topic_id, 1);
    // An unchanged count also rules out a link that was followed and then left again.
    EXPECT_EQ(pw.history_count, 1);
    click(v, h, MOUSE_BUTTON_LEFT, v, h, MOUSE_BUTTON_LEFT);
    EXPECT_EQ(pw.topic_id, 2);
}

TEST(HelpWindowButtons, WhileAPopupIsOpenAButtonOnlyClosesIt)
{
    HelpWindows help;
    help.show(1);
    // Two topics are shown so that Back would lead to topic 1 if it acted.
    help.show(2);
    WINDOW win = help.topic_window();
    help::PerWindow& pw = help.state(win);
    help::RenderRequest popup{help::kRenderPopup, win, 3};
    help::render_event(&help.info(), win, &popup);
    ASSERT_NE(help.info().popup_window, nullptr);

    EVENT back = control_event(help::kBackButton);
    help::helpgi_helpwin_eh(win, &back);
    EXPECT_EQ(help.info().popup_window, nullptr);
    EXPECT_EQ(pw.topic_id, 2) << "the pop-up closed, and nothing else happened";
    // The same event, now without a pop-up, does go back, so the first one was used up by the
    // closing.
    help::helpgi_helpwin_eh(win, &back);
    EXPECT_EQ(pw.topic_id, 1);

    // The menu item of the button, with a pop-up open, also only closes it.
    help::render_event(&help.info(), win, &popup);
    // Forward could lead on to topic 2 from here, so staying on topic 1 shows that the command did
    // nothing else.
    EVENT forward = command_event(29523);
    help::helpgi_helpwin_eh(win, &forward);
    EXPECT_EQ(help.info().popup_window, nullptr);
    EXPECT_EQ(pw.topic_id, 1);
}

// The handler is a plain function without a context argument, so it counts in a global. Nothing
// resets it: another test that uses it must do so first.
int task_closes = 0;
long count_closes(WINDOW, EVENT* event)
{
    if (event->type == E_CLOSE)
        ++task_closes;
    return 0;
}

TEST(HelpWindowClose, TheTaskWindowIsAskedOnceUnderCloseTask)
{
    HelpWindows help(HELP_OPEN_CLOSE_TASK);
    help.show(1);
    auto* task = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
    record(task)->handler = count_closes;
    WINDOW win = help.topic_window();
    EVENT close{};
    close.type = E_CLOSE;
    // The first close is passed to the task window and leaves the help window open; the second
    // destroys the help window without asking again.
    help::helpgi_helpwin_eh(win, &close);
    EXPECT_EQ(task_closes, 1);
    EXPECT_TRUE(zebv_vobj_is_valid(win));
    help::helpgi_helpwin_eh(win, &close);
    EXPECT_EQ(task_closes, 1);
    EXPECT_FALSE(zebv_vobj_is_valid(win));
    EXPECT_EQ(help.info().topic_window, nullptr);
}

TEST(HelpWindowScrollBar, TheThumbIsReadFromTheBar)
{
    HelpWindows help;
    help.show(4);
    WINDOW win = help.topic_window();
    help::PerWindow& pw = help.state(win);
    WINDOW bar = pw.view->scroll_bar;
    ASSERT_NE(bar, nullptr);
    int low = 0;
    int high = 0;
    zebk_sbar_get_range(bar, SBAR_CONTROL, &low, &high);
    ASSERT_GT(high, 2000) << "four hundred lines";
    zebk_sbar_set_pos(bar, SBAR_CONTROL, 1200);
    EVENT thumb = control_event(help::kScrollBarId);
    thumb.v.ctl.ctl.ctl_win = bar;
    thumb.v.ctl.ctl.ctl_type = WC_VSCROLL;
    thumb.v.ctl.ctl.ctl_data.scroll.what = SCROLL_THUMB;
    // This disagrees with the bar's 1200: a handler that used 7 would end near the top and miss
    // the lower bound below.
    thumb.v.ctl.ctl.ctl_data.scroll.pos = 7;
    help::helpgi_helpwin_eh(win, &thumb);
    // The topic row at the window's top edge is the first visible element's row plus the part of
    // it hidden above. With a y of 1184 and an offset of 10, it is 1194.
    const int top = pw.first_visible->y + pw.scroll_offset;
    EXPECT_GT(top, 1150);
    EXPECT_LE(top, 1200);
    // The bar must be set to the row really reached: if the page stops at 1194, it has to read
    // 1194 and no longer 1200.
    EXPECT_EQ(zebk_sbar_get_pos(bar, SBAR_CONTROL), top);

    // Back to the top by key.
    EVENT home = char_event(307, true);
    help::helpgi_helpwin_eh(win, &home);
    EXPECT_EQ(pw.first_visible->y + pw.scroll_offset, 0);
}

TEST(HelpDrawingArea, AnUpdateEndsTheDrawingEvenWithoutATopic)
{
    HelpWindows help;
    // The window is created without show(), so its state has no topic when the update arrives.
    WINDOW win = help::help_create_topic_window(&help.info());
    ASSERT_NE(win, nullptr);
    help::PerWindow& pw = help.state(win);
    EVENT update{};
    update.type = E_UPDATE;
    help::helpgi_drawwin_eh(pw.view->drawing, &update);
    // A flag still set here would mean that the drawing was begun and not ended.
    EXPECT_EQ(pw.view->flags & help::kViewDrawing, 0);
    EXPECT_NE(pw.view->flags & help::kViewCopyLineBreaks, 0);
}

}  // namespace
}  // namespace zeb::test
