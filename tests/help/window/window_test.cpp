// Topic windows and pop-ups: reuse, placement, requests, teardown and the layout of the
// children.
#include <gtest/gtest.h>

#include <zeb/ctl.h>
#include <zeb/menu.h>
#include <zeb/registry.h>
#include <zeb/res.h>
#include <zeb/vobj.h>
#include <zeb/win.h>
#include <zeb/window.h>

#include "help/runtime/list.h"
#include "help/viewer/layout/box.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/events.h"
#include "help/viewer/window/topic_window.h"
#include "help/viewer/window/view.h"
#include "tests/help/window/window_fixture.h"

namespace zeb::test {
namespace {

using help::Box;
using help::Point;

// Opens the pop-up of topic 1's pop-up link with a click, as the user would.
WINDOW click_popup_link(HelpWindows& help)
{
    help::PerWindow& pw = help.state(help.topic_window());
    const help::Tangle* link = first_link(pw);
    // first_link() gives the first link of either kind. In topic 1 that is the jump to topic 2, so
    // the walk goes on to the pop-up link after it.
    while (link != nullptr && link->kind != help::kTanglePopup)
        link = link->next;
    if (link == nullptr)
        return nullptr;
    WINDOW drawing = pw.view->drawing;
    // Two pixels inside the link's top-left corner. mouse_event() takes the vertical coordinate
    // first, hence y before x.
    EVENT press = mouse_event(E_MOUSE_DOWN, link->y + 2, link->x + 2, MOUSE_BUTTON_LEFT);
    EVENT release = mouse_event(E_MOUSE_UP, link->y + 2, link->x + 2, MOUSE_BUTTON_LEFT);
    // The drawing area's handler is called directly, so the press and the release take effect in
    // this order without a queue. The settling afterwards lets the toolkit deliver whatever events
    // the click caused.
    help::helpgi_drawwin_eh(drawing, &press);
    help::helpgi_drawwin_eh(drawing, &release);
    zeb::test::HelpWindows::settle();
    return help.info().popup_window;
}

TEST(HelpTopicWindow, TopicsShareOneWindowThatKeepsTheirHistory)
{
    HelpWindows help;
    help.show(1);
    WINDOW first = help.topic_window();
    ASSERT_NE(first, nullptr);
    help.show(2);
    EXPECT_EQ(help.topic_window(), first);
    EXPECT_EQ(help::element_count(help.info().topic_windows), 1);
    help::PerWindow& pw = help.state(first);
    // The count includes the topic on display: showing 1 and then 2 gives 2.
    EXPECT_EQ(pw.history_count, 2);
    EXPECT_EQ(pw.topic_id, 2);

    // The control is looked up at each call, so the same lambda serves before and after the window
    // changes topic.
    const auto enabled = [&](int id) {
        return (zebk_vobj_get_flags(zebk_win_get_ctl(first, id)) & CTL_FLAG_DISABLED) == 0;
    };
    // Back and Forward follow the history, which stands at its end here. Next and Previous follow
    // the description: topic 2 names a previous topic but no next one.
    EXPECT_TRUE(enabled(help::kBackButton));
    EXPECT_FALSE(enabled(help::kForwardButton));
    EXPECT_FALSE(enabled(help::kNextButton));
    EXPECT_TRUE(enabled(help::kPreviousButton));

    // Going back turns all four states round: topic 1 is at the start of the history, with topic 2
    // ahead of it, and its description has a next topic but no previous one.
    EVENT back = control_event(help::kBackButton);
    help::helpgi_helpwin_eh(first, &back);
    EXPECT_EQ(pw.topic_id, 1);
    EXPECT_FALSE(enabled(help::kBackButton));
    EXPECT_TRUE(enabled(help::kForwardButton));
    EXPECT_TRUE(enabled(help::kNextButton));
    EXPECT_FALSE(enabled(help::kPreviousButton));
    char title[64] = {};
    zebk_vobj_get_title(first, title, sizeof title);
    EXPECT_STREQ(title, "First");
}

struct ScreenCase {
    const char* name;
    HelpScreen screen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its reports;
// without it the parameter would appear as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

class HelpTopicWindowOnScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(HelpTopicWindowOnScreen, ANewOneFitsTheScreen)
{
    const ScreenCase& c = GetParam();
    // The default description is passed explicitly because the screen is the last parameter of the
    // longer constructor.
    HelpWindows help(0, default_description(), {}, c.screen);
    help.show(1);
    WINDOW win = help.topic_window();
    RECT outer{};
    zebk_vobj_get_outer_rect(win, &outer);
    EXPECT_GE(outer.top, 0);
    EXPECT_GE(outer.left, 0);
    EXPECT_LE(outer.bottom, c.screen.height);
    EXPECT_LE(outer.right, c.screen.width);
    // The drawing area gives up what the window lost; the button row stays at the bottom.
    help::PerWindow& pw = help.state(win);
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    RECT button{};
    zebk_vobj_get_outer_rect(zebk_win_get_ctl(win, help::kSearchButton), &button);
    // The button's rectangle is measured within the window's client area, so its bottom is
    // compared with the client height, less a margin of 4, and not with a screen position.
    EXPECT_EQ(button.bottom, client.bottom - client.top - 4);
    EXPECT_EQ(pw.view->drawing_area.bottom, pw.view->status_area.top - 4);

    // A window that the user moved or sized keeps its place.
    const RECT moved{30, 40, 190, 340};
    // The order is top, left, bottom, right, so the client area becomes 190 - 30 = 160 high and
    // 340 - 40 = 300 wide. Settling before the next show() lets the toolkit handle the move first.
    zebk_vobj_move(win, &moved);
    help.settle();
    help.show(2);
    RECT now{};
    zebk_vobj_get_client_rect(win, &now);
    EXPECT_EQ(now.bottom - now.top, 160);
    EXPECT_EQ(now.right - now.left, 300);
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and hold only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Screens, HelpTopicWindowOnScreen,
                         testing::Values(ScreenCase{"Mwm", {640, 480, true}},
                                         ScreenCase{"Bare", {640, 480, false}},
                                         ScreenCase{"SmallBare", {400, 300, false}},
                                         ScreenCase{"SmallMwm", {400, 300, true}}),
                         [](const testing::TestParamInfo<ScreenCase>& param) {
                             return std::string(param.param.name);
                         });

std::string title_of(WINDOW win)
{
    char title[128] = {};
    zebk_vobj_get_title(win, title, sizeof title);
    return title;
}

TEST(HelpTopicWindow, CarriesTheFileTitleWhenAsked)
{
    HelpWindows help(HELP_OPEN_FILE_TITLE);
    help.show(1);
    // With this flag the title comes from the file and stays the same across topics, where the
    // default would give "First" and then "Second".
    EXPECT_EQ(title_of(help.topic_window()), "Window test");
    help.show(2);
    EXPECT_EQ(title_of(help.topic_window()), "Window test");
}

// Searches the menu depth first; a tag of 0 ends each item array, and a null array counts as
// empty. False means either that the item is unchecked or that no item has the tag.
bool item_checked(const MENU_ITEM* items, short tag)
{
    for (const MENU_ITEM* item = items; item != nullptr && item->tag != 0; ++item) {
        if (item->tag == tag)
            return (item->flags & MENU_ITEM_CHECKED) != 0;
        if (item->submenu != nullptr && item_checked(item->submenu, tag))
            return true;
    }
    return false;
}

bool bookmark_checked(WINDOW win)
{
    MENU_ITEM* tree = zebk_menu_get_tree(win);
    // The answer is taken before the tree is freed, since the search reads the tree's items. The
    // caller of zebk_menu_get_tree() has to release what it returns.
    const bool checked = item_checked(tree, 29521);
    zebv_res_free_menu_tree(tree);
    return checked;
}

TEST(HelpTopicWindow, TheBookmarkButtonAndItemFollowTheTopicShown)
{
    HelpWindows help;
    help.show(1);
    WINDOW win = help.topic_window();
    WINDOW button = zebk_win_get_ctl(win, help::kBookmarkButton);
    ASSERT_NE(button, nullptr);
    // A copy of the unmarked title, kept because the button's own title changes with the bookmark
    // and is compared with this one later.
    const std::string mark = title_of(button);
    EXPECT_EQ(mark, "~Bookmark");
    EXPECT_FALSE(bookmark_checked(win));

    EVENT press = control_event(help::kBookmarkButton);
    help::helpgi_helpwin_eh(win, &press);
    help.settle();
    help::PerWindow& pw = help.state(win);
    // The same bookmark is checked in three places: the viewer's record of marks, the button's
    // title and the menu item's check. Each must change with the others.
    EXPECT_TRUE(help::helpi_is_marked(&help.info(), &pw, 1));
    EXPECT_EQ(title_of(button), "Un~mark");
    EXPECT_TRUE(bookmark_checked(win));

    // Another topic is not marked; going back to the marked one shows it so again.
    help.show(2);
    EXPECT_EQ(title_of(button), mark);
    EXPECT_FALSE(bookmark_checked(win));
    EVENT back = control_event(help::kBackButton);
    help::helpgi_helpwin_eh(win, &back);
    EXPECT_EQ(title_of(button), "Un~mark");
    EXPECT_TRUE(bookmark_checked(win));

    // The menu item does what the button does.
    EVENT item = command_event(29521);
    help::helpgi_helpwin_eh(win, &item);
    help.settle();
    EXPECT_FALSE(help::helpi_is_marked(&help.info(), &pw, 1));
    EXPECT_EQ(title_of(button), mark);
    EXPECT_FALSE(bookmark_checked(win));
}

// Points are given as top, left and boxes as height, width. The expected point is the pop-up's
// top-left corner.
struct PlaceCase {
    Point hit;
    Box hit_size;
    Box popup;
    Point expected;
};

TEST(HelpPopup, IsPlacedBesideItsLinkWithinTheScreen)
{
    HelpWindows help;
    // A null window asks for the size of the screen. The expected places below are worked out for
    // 480 by 640, so a different size stops the test here.
    const Box screen = help::helpg_get_win_size(&help.info(), nullptr);
    ASSERT_EQ(screen.height, 480);
    ASSERT_EQ(screen.width, 640);
    // A gap of 4 separates pop-up and link: below and right gives 10 + 12 + 4 = 26 and 10 + 40 + 4
    // = 54; above and left gives 300 - 100 - 4 = 196 and 300 - 250 - 4 = 46. The third case ends 8
    // above the bottom, 480 - 450 - 8 = 22. The last two end 4 short of the right edge, 640 - 600
    // - 4 = 36 and 640 - 620 - 4 = 16.
    const PlaceCase cases[] = {
        // Near the top-left corner: below and right of the link.
        {{10, 10}, {12, 40}, {100, 200}, {26, 54}},
        // Room above and to the left.
        {{300, 300}, {12, 40}, {100, 250}, {196, 46}},
        // Too tall for above and below: from the link's middle, moved up off the bottom.
        {{50, 5}, {12, 30}, {450, 600}, {22, 5}},
        // Too wide for either side: at the link, or flush against the right edge.
        {{300, 100}, {12, 20}, {100, 600}, {196, 36}},
        {{300, 600}, {12, 30}, {100, 620}, {196, 16}},
    };
    for (const PlaceCase& c : cases) {
        const Point at = help::helpi_calc_popup_loc(&help.info(), c.hit, c.hit_size, c.popup);
        EXPECT_EQ(at.top, c.expected.top) << c.hit.top << "," << c.hit.left;
        EXPECT_EQ(at.left, c.expected.left) << c.hit.top << "," << c.hit.left;
    }
}

TEST(HelpPopup, OpensOnAClickAndClosesOnTheNextPress)
{
    HelpWindows help;
    help.show(1);
    WINDOW topic = help.topic_window();
    WINDOW popup = click_popup_link(help);
    ASSERT_NE(popup, nullptr);
    help::PerWindow& pw = help.state(popup);
    EXPECT_EQ(pw.kind, help::kPopupWindow);
    EXPECT_EQ(pw.owner, topic);
    EXPECT_EQ(pw.topic_id, 3);
    EXPECT_EQ(pw.history_count, 0) << "a pop-up keeps no history";
    EXPECT_EQ(help.state(topic).topic_id, 1);

    // The pop-up sits beside the link, with its size and 3 pixels more.
    const help::HelpInfo& info = help.info();
    const Box size{pw.popup_height + 3, pw.popup_width + 3};
    // The viewer keeps the clicked link's place and size while the pop-up is open, so the expected
    // position can be computed again from them. This has to happen before the pop-up closes, which
    // resets link_left to -1.
    const Point at = help::helpi_calc_popup_loc(&help.info(), Point{info.link_top, info.link_left},
                                                Box{info.link_height, info.link_width}, size);
    RECT outer{};
    zebk_vobj_get_outer_rect(popup, &outer);
    EXPECT_EQ(outer.top, at.top);
    EXPECT_EQ(outer.left, at.left);
    RECT client{};
    zebk_vobj_get_client_rect(popup, &client);
    EXPECT_EQ(client.bottom - client.top, size.height);

    // The press lands inside the pop-up itself, and no release follows: the press alone closes it.
    EVENT press = mouse_event(E_MOUSE_DOWN, 5, 5, MOUSE_BUTTON_LEFT);
    help::helpgi_helpwin_eh(popup, &press);
    EXPECT_EQ(help.info().popup_window, nullptr);
    EXPECT_FALSE(zebv_vobj_is_valid(popup));
    EXPECT_EQ(help.info().link_left, -1);
}

TEST(HelpPopup, BookmarksAreRefusedThere)
{
    HelpWindows help;
    help.show(1);
    WINDOW popup = click_popup_link(help);
    ASSERT_NE(popup, nullptr);
    ProblemCapture problems;
    // The capture starts after the pop-up is open, so it holds just the two refusals, in the order
    // of the requests: 29072 for adding and 29073 for removing.
    help::RenderRequest add{help::kRenderAddBookmark, popup, 3};
    help::render_event(&help.info(), popup, &add);
    help::RenderRequest remove{help::kRenderRemoveBookmark, popup, 3};
    help::render_event(&help.info(), popup, &remove);
    EXPECT_EQ(problems.codes(), (std::vector<int>{29072, 29073}));

    // In the topic window a bookmark is kept under the topic's title.
    WINDOW topic = help.topic_window();
    help::RenderRequest mark{help::kRenderAddBookmark, topic, 1};
    help::render_event(&help.info(), topic, &mark);
    help::PerWindow& pw = help.state(topic);
    ASSERT_EQ(help::element_count(pw.bookmarks), 1);
    EXPECT_STREQ(help::first_element(pw.bookmarks)->name, "First");
    EXPECT_TRUE(help::helpi_is_marked(&help.info(), &pw, 1));
}

TEST(HelpPopup, GoesWithTheWindowThatOwnsIt)
{
    HelpWindows help;
    help.show(1);
    WINDOW topic = help.topic_window();
    WINDOW popup = click_popup_link(help);
    ASSERT_NE(popup, nullptr);
    zebk_vobj_destroy(topic);
    // The handles kept from before the destruction serve from here on only for comparison and for
    // the validity query; neither window may be used through them.
    zeb::test::HelpWindows::settle();
    EXPECT_EQ(help.info().popup_window, nullptr);
    EXPECT_EQ(help.info().topic_window, nullptr);
    EXPECT_FALSE(zebv_vobj_is_valid(popup)) << "the pop-up is destroyed with its owner";
    EXPECT_EQ(help::element_count(help.info().topic_windows), 0);

    // The next display makes a new topic window.
    help.show(2);
    ASSERT_NE(help.topic_window(), nullptr);
    EXPECT_NE(help.topic_window(), topic);
}

bool shown(WINDOW win, int id)
{
    WINDOW ctl = zebk_win_get_ctl(win, id);
    // A control that does not exist counts as not shown, the same as one flagged invisible.
    return ctl != nullptr && (zebk_vobj_get_flags(ctl) & CTL_FLAG_INVISIBLE) == 0;
}

TEST(HelpWindowLayout, TheButtonRowIsCentredAndDropsWhatDoesNotFit)
{
    HelpWindows help;
    help.show(1);
    WINDOW win = help.topic_window();
    help::PerWindow& pw = help.state(win);
    // A fixed width makes the expected positions independent of the width the buttons would
    // otherwise have.
    pw.view->button_width = 60;

    help::helpgi_calc_child_coords(&help.info(), &pw, 400, 300, false);
    RECT rect{};
    zebk_vobj_get_outer_rect(zebk_win_get_ctl(win, help::kSearchButton), &rect);
    EXPECT_EQ(rect.left, 42) << "(400 - 5 x 60 - 16) / 2";
    zebk_vobj_get_outer_rect(zebk_win_get_ctl(win, help::kForwardButton), &rect);
    // Buttons are 60 wide with 4 between them, so each starts 64 after the one before. Forward is
    // the fifth: 42 + 256 = 298.
    EXPECT_EQ(rect.left, 42 + 4 * 64);
    EXPECT_EQ(rect.bottom, 300 - 4);
    for (int id :
         {help::kBookmarksButton, help::kBookmarkButton, help::kBackButton, help::kForwardButton})
        EXPECT_TRUE(shown(win, id)) << id;
    const RECT& area = pw.view->drawing_area;
    EXPECT_EQ(area.top, 4);
    EXPECT_EQ(area.right, 400 - zebk_vobj_get_attr(nullptr, ATTR_VSCROLL_WIDTH));

    // Two buttons need 2 x 60 + 4 = 124 and fit in 180; a third would need 188. Search and
    // Bookmarks therefore stay and the other three are hidden.
    help::helpgi_calc_child_coords(&help.info(), &pw, 180, 300, false);
    EXPECT_TRUE(shown(win, help::kBookmarksButton));
    for (int id : {help::kBookmarkButton, help::kBackButton, help::kForwardButton})
        EXPECT_FALSE(shown(win, id)) << id;
}

TEST(HelpWindowLayout, ASizeBelowTheLeastEnlargesTheWindow)
{
    HelpWindows help;
    help.show(1);
    WINDOW win = help.topic_window();
    help::PerWindow& pw = help.state(win);
    // Both 30s are below the least size, so the layout enlarges the window itself instead of
    // laying out the children in that space. The client area is read after settling, when the
    // toolkit has handled the change.
    help::helpgi_calc_child_coords(&help.info(), &pw, 30, 30, false);
    zeb::test::HelpWindows::settle();
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    const int least_width = static_cast<int>(zebk_vobj_get_attr(nullptr, ATTR_VSCROLL_WIDTH)) + 50;
    const int least_height = pw.view->button_height + pw.view->status_height + 50;
    EXPECT_EQ(client.right - client.left, least_width);
    EXPECT_EQ(client.bottom - client.top, least_height);
}

}  // namespace
}  // namespace zeb::test
