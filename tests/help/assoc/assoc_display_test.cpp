// Associations of real windows, dialogs and controls, the objects under a point, help events
// and object-click mode, on a test server with a window manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "help/assoc/assoc.h"
#include "help/assoc/assoc_file.h"
#include "tests/help/assoc/help_file_fixture.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/help.h"
#include "zeb/vobj.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

using zeb::test::pump_until;

// What the two recorders below have seen. Tests clear topics themselves before each step they
// check; searches is not reset anywhere, so a check on its value counts from the start of the
// process.
struct Shown {
    std::vector<long> topics;
    int searches = 0;
};

// The service entries are plain functions that get no pointer to test data, so the record sits in
// a static that both the recorders and the tests can reach.
Shown& shown()
{
    static Shown record;
    return record;
}

void record_display(zeb::help::HelpInfo*, long topic)
{
    shown().topics.push_back(topic);
}

// Only the number of searches is kept, and null is returned because the tests look at nothing but
// the count.
void* record_search(zeb::help::HelpInfo*, long, const char*)
{
    ++shown().searches;
    return nullptr;
}

// Answers 0 to every event, so nothing a window does by itself can disturb the record. What help
// shows comes from the events a test offers or from the event hook.
long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// The screen has to hold the largest window used here, which reaches down to 1440 and right to
// 1640.
zeb::test::RunningToolkit start()
{
    zeb::test::ToolkitOptions options;
    options.server.screens = {zeb::test::ScreenSpec{2000, 1600, 24}};
    return zeb::test::RunningToolkit(options);
}

// The viewer's services replaced by recorders, so that what help shows can be seen.
void record_requests()
{
    // The services must be attached before their table is changed. Only display and search are
    // replaced; the other entries stay as the initialization left them.
    zebv_help_initialize();
    zeb::help::services()->display = record_display;
    zeb::help::services()->search = record_search;
}

// Creates a window and returns only once it has a real place on the screen, since the tests turn
// client points into screen points straight afterwards. RECT is top, left, bottom, right.
WINDOW shown_window(RECT rect, long flags = WIN_FLAG_NO_MENUBAR)
{
    WINDOW win = zebk_win_create(W_DOC, &rect, "Help test", 0, xm_task_win, flags, -1,
                                 quiet_handler, nullptr);
    RECT outer{};
    // The zeroed rectangle must not pass as a position. With a requested top of 50 the first test
    // alone would accept it, as 0 > -10, but bottom > top fails for 0 and 0, so pumping goes on
    // until the window reports a height.
    pump_until([&] {
        zebk_vobj_get_outer_rect(win, &outer);
        return outer.top > rect.top - 60 && outer.bottom > outer.top;
    });
    // This predicate never holds, so events are pumped for the whole 300 ms and late ones from the
    // window manager are handled before the test goes on.
    pump_until([] { return false; }, std::chrono::milliseconds(300));
    return win;
}

WINDOW control(WINDOW parent, int type, RECT rect, int id, long flags = 0)
{
    return zebk_ctl_create(type, &rect, "", parent, flags, nullptr, id);
}

// A point of the window's client area on the screen.
POINT on_screen(WINDOW win, short v, short h)
{
    POINT p{v, h};
    zebk_vobj_translate_points(win, xm_screen_win, &p, 1);
    return p;
}

// The topic found under a screen point, or -1 for none, which keeps a miss apart from a topic.
// Call zebvi_help_trans_objs first whenever windows, controls or associations have changed, as the
// tests do.
long topic_at(zeb::test::OpenHelpFile& help, POINT where)
{
    zeb::help::RenderRequest request{};
    return helpvi_find_obj_at_loc(&help.info(), where, &request) != nullptr ? request.topic_id : -1;
}

// The zeroing matters for E_HELP: such an event carries no topic, tag or object until a test sets
// one, and that is how the fall-back to the default topic is reached.
EVENT event_of(int type)
{
    EVENT e{};
    e.type = type;
    return e;
}

EVENT command(short tag)
{
    EVENT e = event_of(E_COMMAND);
    e.v.cmd.tag = tag;
    return e;
}

EVENT mouse(int type, short v, short h)
{
    EVENT e = event_of(type);
    e.v.mouse.where = POINT{v, h};
    return e;
}

// Takes the event by value, so that the const entries of the case tables can be offered while the
// call gets a pointer to a copy it may write to. The result is 1 for an event that help has taken
// and 0 for one it leaves to the window.
short offer(zeb::test::OpenHelpFile& help, WINDOW win, EVENT e)
{
    return zebv_help_process_event(help.handle(), win, &e);
}

// The name comes from the running test, so a second call in the same test overwrites the first
// file.
std::string write_file(const std::string& text)
{
    std::string path =
        testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".csa";
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

// Turns the answer of zebv_help_process_event round: an event that help took gives FALSE, one it
// left alone gives TRUE. The first argument is the handle stored as ATTR_EVENT_HOOK_DATA.
BOOLEAN hook(void* help, WINDOW win, EVENT* event)
{
    return zebv_help_process_event(static_cast<HELP_HANDLE>(help), win, event) != 0 ? FALSE : TRUE;
}

bool objclick_on(zeb::test::OpenHelpFile& help)
{
    return (help.info().state & zeb::help::HELP_STATE_OBJCLICK) != 0;
}

TEST(AssocDisplay, TheSmallestObjectUnderThePointWinsAndClosableWindowsCount)
{
    auto toolkit = start();
    zeb::test::ErrorCapture errors;
    zeb::test::OpenHelpFile help;
    WINDOW win = shown_window({50, 50, 450, 650}, WIN_FLAG_NO_MENUBAR | WIN_FLAG_CLOSE);
    WINDOW group = control(win, WC_GROUPBOX, {20, 20, 300, 400}, 1);
    WINDOW button = control(win, WC_PUSHBUTTON, {100, 100, 140, 200}, 2);
    // Lies to the right of the group box, which ends at 400, so once the hidden button is passed
    // over only the window's topic 10 is left at that point.
    WINDOW hidden = control(win, WC_PUSHBUTTON, {200, 450, 240, 550}, 3, CTL_FLAG_INVISIBLE);
    zebv_help_set_win_assoc(help.handle(), win, 10, 0);
    zebv_help_set_win_assoc(help.handle(), group, 20, 0);
    zebv_help_set_win_assoc(help.handle(), button, 30, 0);
    zebv_help_set_win_assoc(help.handle(), hidden, 40, 0);
    // A second association of the same button replaces topic 30 instead of adding an entry, so the
    // count stays at 4.
    zebv_help_set_win_assoc(help.handle(), button, 31, 0);
    EXPECT_EQ(help.associations(), 4);
    EXPECT_EQ(zebv_help_get_win_assoc(help.handle(), button), 31);

    zebvi_help_trans_objs(&help.info());
    // The point (120, 150) lies in the window, in the group box and in the button. The button
    // covers 40 by 100 pixels against 280 by 380 for the box, so its topic wins. At (50, 50) only
    // the box and the window remain, and at (350, 500) only the window.
    EXPECT_EQ(topic_at(help, on_screen(win, 120, 150)), 31);
    EXPECT_EQ(topic_at(help, on_screen(win, 50, 50)), 20);
    EXPECT_EQ(topic_at(help, on_screen(win, 350, 500)), 10);
    EXPECT_EQ(topic_at(help, on_screen(win, 220, 500)), 10);  // the hidden button is passed
    EXPECT_EQ(topic_at(help, on_screen(win, 0, -1000)), -1);

    // A control is destroyed without an E_DESTROY of its own.
    zebk_vobj_destroy(button);
    // After this pass the destroyed button's entry is gone: the count falls from 4 to 3, and the
    // point that gave 31 now gives the group box's 20.
    zebvi_help_trans_objs(&help.info());
    EXPECT_EQ(help.associations(), 3);
    EXPECT_EQ(topic_at(help, on_screen(win, 120, 150)), 20);
    EXPECT_TRUE(errors.seen().empty());
}

TEST(AssocDisplay, AWindowLargerThanTwoMillionPixelsIsFound)
{
    auto toolkit = start();
    zeb::test::OpenHelpFile help;
    // 1400 rows of 1600 pixels are 2,240,000 pixels. A search for the smallest object that started
    // from a limit of two million would miss this window.
    WINDOW win = shown_window({40, 40, 1440, 1640});
    zebv_help_set_win_assoc(help.handle(), win, 10, 0);
    zebvi_help_trans_objs(&help.info());
    EXPECT_EQ(topic_at(help, on_screen(win, 700, 800)), 10);
}

TEST(AssocDisplay, AssocAllTakesTheRowsOfTheWindowsResource)
{
    auto toolkit = start();
    zeb::test::ErrorCapture errors;
    zeb::test::OpenHelpFile help;
    WINDOW win = shown_window({50, 50, 300, 400});
    WINDOW five = control(win, WC_PUSHBUTTON, {10, 10, 40, 100}, 5);
    WINDOW six = control(win, WC_CHECKBOX, {50, 10, 80, 100}, 6);

    // Item 32451 hangs below 32450, so it gets its topic only if the walk over the menu goes down
    // into submenus.
    MENU_ITEM submenu[] = {{32451, nullptr, 0, 0, nullptr, nullptr, nullptr}, {}};
    MENU_ITEM menu[] = {{32450, nullptr, 0, 0, submenu, nullptr, nullptr}, {}};
    // The array is passed without a count, so the fourth entry is left zeroed to end it, as the
    // empty items end the menus.
    win_def window_defs[4]{};
    window_defs[0].type = W_DOC;
    window_defs[0].u.win.menu = menu;
    window_defs[1].type = WC_PUSHBUTTON;
    window_defs[1].u.ctl.id = 5;
    window_defs[2].type = WC_CHECKBOX;
    window_defs[2].u.ctl.id = 6;

    EXPECT_EQ(zebv_help_assoc_all(help.handle(), win, 100, window_defs), 0);  // no table yet

    // A row is kind, parent, id, topic. Under parent 100, control 5 takes 300 from the row of
    // parent 0, because the row with 301 belongs to parent 2001; control 6 has a row of its own
    // parent and takes 302.
    ASSERT_EQ(zebvi_help_read_assoc_file(&help.info(), write_file("W 0 100 7\n"
                                                                  "M 0 32450 900\n"
                                                                  "M 100 32451 901\n"
                                                                  "C 0 5 300\n"
                                                                  "C 2001 5 301\n"
                                                                  "C 100 6 302\n")
                                                           .c_str()),
              1);
    EXPECT_EQ(zebv_help_assoc_all(help.handle(), win, 100, window_defs), 1);
    EXPECT_EQ(zebv_help_get_win_assoc(help.handle(), win), 7);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), win, 32450), 900);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), win, 32451), 901);
    EXPECT_EQ(zebv_help_get_win_assoc(help.handle(), five), 300);
    EXPECT_EQ(zebv_help_get_win_assoc(help.handle(), six), 302);

    // The same control id under another parent takes that parent's row.
    WINDOW other = shown_window({50, 500, 300, 800});
    WINDOW other_five = control(other, WC_PUSHBUTTON, {10, 10, 40, 100}, 5);
    // Without a menu in the resource no menu item is associated, although the table still holds a
    // row for 32450 under parent 0. The definitions also still name a checkbox 6 that this window
    // lacks, and the call succeeds all the same.
    window_defs[0].u.win.menu = nullptr;
    EXPECT_EQ(zebv_help_assoc_all(help.handle(), other, 2001, window_defs), 1);
    EXPECT_EQ(zebv_help_get_win_assoc(help.handle(), other_five), 301);
    // A window without a row of its own takes any window row of parent 0.
    EXPECT_EQ(zebv_help_get_win_assoc(help.handle(), other), 7);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), other, 32450), 0);

    // A window's destruction takes its own association, its menu items and its controls.
    const long before = help.associations();
    EXPECT_EQ(offer(help, win, event_of(E_DESTROY)), 0);
    // Five entries go: the window, the menu items 32450 and 32451, and the controls 5 and 6. Those
    // of the other window stay.
    EXPECT_EQ(help.associations(), before - 5);
    EXPECT_TRUE(errors.seen().empty());
}

TEST(AssocDisplay, HelpMenuCommandsAndHelpEvents)
{
    auto toolkit = start();
    zeb::test::OpenHelpFile help;
    record_requests();
    WINDOW win = shown_window({50, 50, 300, 400});
    WINDOW edit = control(win, WC_EDIT, {10, 10, 40, 200}, 5);

    struct Case {
        const char* what;
        EVENT event;
        short taken;
        std::vector<long> topics;
    };
    EVENT help_of_tag = event_of(E_HELP);
    help_of_tag.v.help.tag = 32450;
    EVENT help_of_object = event_of(E_HELP);
    help_of_object.v.help.obj = edit;
    EVENT help_with_topic = event_of(E_HELP);
    help_with_topic.v.help.topic = 4242;
    // Both a topic and an object are set, so that the case shows which of them is used.
    help_with_topic.v.help.obj = edit;

    // These cases need a window without any association and so must run before the two calls that
    // follow the loop. Each event that is taken here ends in a fixed topic.
    const Case unassociated[] = {
        {"window topic falls back", command(MENU_TAG_HELP_WINDOW), 1, {32001}},
        {"contents", command(MENU_TAG_HELP_CONTENTS), 1, {32000}},
        {"about", command(MENU_TAG_HELP_ABOUT), 1, {32007}},
        {"default", command(MENU_TAG_HELP_32462), 1, {32006}},
        {"a tag between them", command(32460), 0, {}},
        {"an ordinary command", command(101), 0, {}},
        {"help without anything", event_of(E_HELP), 1, {32006}},
        {"help of an object without association", help_of_object, 1, {32006}},
        {"a click outside the mode", mouse(E_MOUSE_UP, 10, 10), 0, {}},
    };
    for (const Case& c : unassociated) {
        SCOPED_TRACE(c.what);
        shown().topics.clear();
        EXPECT_EQ(offer(help, win, c.event), c.taken);
        EXPECT_EQ(shown().topics, c.topics);
    }

    // The edit control gets no topic of its own, so help for it has to climb to the window's 77.
    // The menu topic is set for no window and must still be found for an event offered to this
    // one.
    zebv_help_set_win_assoc(help.handle(), win, 77, 0);
    zebv_help_set_menu_assoc(help.handle(), nullptr, 32450, 900, 0);
    const Case associated[] = {
        {"window topic", command(MENU_TAG_HELP_WINDOW), 1, {77}},
        {"help of a menu item, application-wide", help_of_tag, 1, {900}},
        {"help of an object through its parent", help_of_object, 1, {77}},
        {"the event's own topic first", help_with_topic, 1, {4242}},
    };
    for (const Case& c : associated) {
        SCOPED_TRACE(c.what);
        shown().topics.clear();
        EXPECT_EQ(offer(help, win, c.event), c.taken);
        EXPECT_EQ(shown().topics, c.topics);
    }

    shown().topics.clear();
    // A search request goes to the search service alone; the display recorder must stay empty.
    EXPECT_EQ(offer(help, win, command(MENU_TAG_HELP_SEARCH)), 1);
    EXPECT_EQ(shown().searches, 1);
    EXPECT_TRUE(shown().topics.empty());
}

TEST(AssocDisplay, ObjectClickShowsWhatTheClickHits)
{
    // Declared first and so destroyed last: the destructor of the help file ends any click still
    // pending, and the toolkit must still be running then.
    auto toolkit = start();
    zeb::test::ErrorCapture errors;
    zeb::test::OpenHelpFile help;
    record_requests();
    WINDOW win = shown_window({50, 50, 300, 400});
    WINDOW button = control(win, WC_PUSHBUTTON, {100, 100, 140, 200}, 2);
    zebv_help_set_win_assoc(help.handle(), button, 30, 0);
    // Kept to check that the end of the mode gives the window back the cursor it had before.
    const short cursor = zebk_win_get_cursor(win);

    // On the task window the mode only beeps.
    EXPECT_EQ(offer(help, xm_task_win, command(MENU_TAG_HELP_OBJCLICK)), 1);
    EXPECT_FALSE(objclick_on(help));

    EXPECT_EQ(offer(help, win, command(MENU_TAG_HELP_OBJCLICK)), 1);
    ASSERT_TRUE(objclick_on(help));
    EXPECT_EQ(zebk_win_get_cursor(win), 5);
    EXPECT_TRUE(shown().topics.empty());

    // Focus changes and mouse movement are left to the window and do not end the mode. The press
    // is taken but shows nothing yet; only the release ends the mode and shows the topic.
    EVENT focus = event_of(E_CONTROL);
    focus.v.ctl.ctl.ctl_type = WC_EDIT;
    focus.v.ctl.ctl.ctl_data.edit.focus_change = TRUE;
    EXPECT_EQ(offer(help, win, focus), 0);
    EXPECT_EQ(offer(help, win, mouse(E_MOUSE_MOVE, 120, 150)), 0);
    EXPECT_EQ(offer(help, win, mouse(E_MOUSE_DOWN, 120, 150)), 1);
    EXPECT_TRUE(objclick_on(help));
    EXPECT_EQ(offer(help, win, mouse(E_MOUSE_UP, 120, 150)), 1);
    EXPECT_FALSE(objclick_on(help));
    EXPECT_EQ(zebk_win_get_cursor(win), cursor);
    EXPECT_EQ(shown().topics, std::vector<long>{30});

    // A click on nothing associated shows the default topic.
    shown().topics.clear();
    zebv_help_begin_objclick(help.handle(), win, 0);
    // (10, 10) is inside the window but outside the button, and the window has no association
    // here, so the release falls back to 32006.
    offer(help, win, mouse(E_MOUSE_MOVE, 10, 10));
    EXPECT_EQ(offer(help, win, mouse(E_MOUSE_UP, 10, 10)), 1);
    EXPECT_EQ(shown().topics, std::vector<long>{32006});

    // A key ends the mode and shows nothing.
    shown().topics.clear();
    zebv_help_begin_objclick(help.handle(), win, 0);
    EXPECT_EQ(offer(help, win, event_of(E_CHAR)), 1);
    EXPECT_FALSE(objclick_on(help));
    EXPECT_TRUE(shown().topics.empty());
    EXPECT_TRUE(errors.seen().empty());
}

TEST(AssocDisplay, TheModeEndsWithItsWindow)
{
    auto toolkit = start();
    zeb::test::OpenHelpFile help;
    record_requests();
    WINDOW win = shown_window({50, 50, 300, 400});

    zebv_help_begin_objclick(help.handle(), win, 0);
    ASSERT_TRUE(objclick_on(help));
    zeb::test::ErrorCapture errors;
    // Only the event is offered here; the window itself still exists. The event is not taken, so
    // the window would get it too, yet the mode must end and the stored window pointer must be
    // cleared.
    EXPECT_EQ(offer(help, win, event_of(E_DESTROY)), 0);
    EXPECT_FALSE(objclick_on(help));
    EXPECT_EQ(help.info().objclick_window, nullptr);

    // The window really goes: its E_DESTROY comes through the event hook.
    zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK, reinterpret_cast<long>(&hook));
    zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK_DATA, reinterpret_cast<long>(help.handle()));
    WINDOW other = shown_window({50, 500, 300, 800});
    zebv_help_begin_objclick(help.handle(), other, 0);
    ASSERT_TRUE(objclick_on(help));
    zebk_vobj_destroy(other);
    EXPECT_FALSE(objclick_on(help));
    EXPECT_TRUE(errors.seen().empty());
}

}  // namespace
