// The focus window and its events, and the traversal keys of controls, on a private server.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <X11/keysym.h>
#include <Xm/Xm.h>

#include "tests/support/gui/xserver.h"
#include "tests/support/window_records.h"
#include "tests/xm/input/input_scene.h"
#include "xm/input/focus.h"
#include "zeb/win.h"

namespace {

using zeb::test::InputScene;

// Every E_FOCUS of the scene in order: the window and whether it gained the focus.
std::vector<std::pair<WINDOW, bool>> focus_events(const InputScene& scene)
{
    // The order of arrival is kept, so a test can compare the whole sequence and not just the
    // number of events.
    std::vector<std::pair<WINDOW, bool>> seen;
    for (const zeb::test::Received& r : scene.events) {
        if (r.event.type == E_FOCUS)
            seen.emplace_back(r.win, r.event.v.focus.active != 0);
    }
    return seen;
}

// Asks the server over the harness's connection, so the answer does not depend on what the focus
// module believes. The window compared is the shell's, the outermost one, not the client area's.
bool holds_input_focus(const InputScene& scene, WINDOW win)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(scene.input(), &focus, &revert);
    return focus == XtWindow(zeb::record(win)->outer_widget);
}

// Builds a FocusIn by hand for calling the focus action directly; it never passes through the
// server. Fields not set here stay zero, and the detail is what the callers vary.
XEvent focus_in(Widget widget, int detail)
{
    XEvent event{};
    event.xfocus.type = FocusIn;
    event.xfocus.display = XtDisplay(widget);
    event.xfocus.window = XtWindow(widget);
    event.xfocus.mode = NotifyNormal;
    event.xfocus.detail = detail;
    return event;
}

TEST(FocusOnTheServer, MovingTheFocusLosesItFirstThenGainsIt)
{
    InputScene scene;
    WINDOW first = scene.top_level("first");
    WINDOW second = scene.top_level("second");
    zebk_scr_set_focus_vobj(first);
    ASSERT_TRUE(scene.run_until([&] { return zebk_scr_get_focus_vobj() == first; }));
    EXPECT_TRUE(holds_input_focus(scene, first));
    // Drops the events of the first window's gain, so that the list compared below holds just the
    // change from first to second.
    scene.events.clear();

    zebk_scr_set_focus_vobj(second);
    ASSERT_TRUE(scene.run_until([&] { return zebk_scr_get_focus_vobj() == second; }));
    // The module's answer and the server's focus can change at different moments, so each is
    // waited for on its own.
    ASSERT_TRUE(scene.run_until([&] { return holds_input_focus(scene, second); }));
    // A late or repeated E_FOCUS would show up in this time and break the exact comparison below.
    scene.run_for(std::chrono::milliseconds(50));
    const std::vector<std::pair<WINDOW, bool>> expected{{first, false}, {second, true}};
    EXPECT_EQ(focus_events(scene), expected);
}

TEST(FocusOnTheServer, AClickGivesTheWindowTheFocus)
{
    InputScene scene;
    WINDOW first = scene.top_level("first");
    WINDOW second = scene.top_level("second");
    zebk_scr_set_focus_vobj(first);
    ASSERT_TRUE(scene.run_until([&] { return zebk_scr_get_focus_vobj() == first; }));
    scene.move_to(second, 20, 20);
    zeb::test::click(scene.input(), 1);
    ASSERT_TRUE(scene.run_until([&] { return zebk_scr_get_focus_vobj() == second; }));
    // Looks at the last event alone, because the list still holds those from first taking the
    // focus.
    EXPECT_EQ(focus_events(scene).back(), std::make_pair(second, true));
}

TEST(FocusOnTheServer, FocusFollowingThePointerIsNotTheWindows)
{
    InputScene scene;
    WINDOW win = scene.top_level("pointer");
    zeb::zebxi_register_destroy_focus(win);  // mwm gave it the focus when it came up
    const Widget client = zeb::record(win)->client_widget;
    // NotifyPointer marks a FocusIn sent because the pointer is inside the window while the focus
    // follows it. It must leave the focus window null, while the same event with NotifyAncestor
    // must set it.
    XEvent pointer = focus_in(client, NotifyPointer);
    zeb::zebxi_obj_focus_action(client, &pointer, nullptr, nullptr);
    EXPECT_EQ(zebk_scr_get_focus_vobj(), nullptr);
    XEvent ancestor = focus_in(client, NotifyAncestor);
    zeb::zebxi_obj_focus_action(client, &ancestor, nullptr, nullptr);
    EXPECT_EQ(zebk_scr_get_focus_vobj(), win);
    // E_FOCUS is queued, so it arrives with the next step of the loop.
    EXPECT_TRUE(scene.run_until([&] {
        // The emptiness check has to come first, since back() on an empty vector is undefined.
        return !focus_events(scene).empty() &&
               focus_events(scene).back() == std::make_pair(win, true);
    }));
}

TEST(FocusOnTheServer, ForgottenOrFreedFocusWindowsAreNotAnswered)
{
    InputScene scene;
    WINDOW win = scene.top_level("forgotten");
    zebk_scr_set_focus_vobj(win);
    ASSERT_TRUE(scene.run_until([&] { return zebk_scr_get_focus_vobj() == win; }));
    zeb::zebxi_register_destroy_focus(win);
    EXPECT_EQ(zebk_scr_get_focus_vobj(), nullptr);

    // A record freed without telling the focus module is not read.
    WINDOW loose = zeb::test::make_window(WK_TOPLEVEL, W_DOC, scene.task());
    // The loose record has no widgets of its own and borrows those of win.
    zeb::record(loose)->client_widget = zeb::record(win)->client_widget;
    XEvent event = focus_in(zeb::record(win)->client_widget, NotifyAncestor);
    // With the widget's user data pointing at loose, a focus event on that same widget counts for
    // loose instead of win.
    XtVaSetValues(zeb::record(win)->client_widget, XmNuserData, loose, nullptr);
    zeb::zebxi_obj_focus_action(zeb::record(win)->client_widget, &event, nullptr, nullptr);
    ASSERT_EQ(zebk_scr_get_focus_vobj(), loose);
    // No zebxi_register_destroy_focus comes before this, unlike above, so the module still
    // remembers loose when it is next asked.
    zeb::test::destroy_window(loose);
    EXPECT_EQ(zebk_scr_get_focus_vobj(), nullptr);
}

TEST(FocusOnTheServer, HiddenOrDisabledWindowsDoNotTakeTheFocus)
{
    InputScene scene;
    WINDOW shown = scene.top_level("shown");
    WINDOW other = scene.top_level("other");
    WINDOW button = scene.push_button(other, 10, 10);
    zebk_scr_set_focus_vobj(shown);
    ASSERT_TRUE(scene.run_until([&] { return zebk_scr_get_focus_vobj() == shown; }));

    // Hides the button's parent and leaves the button's own flag set, so a refusal here comes from
    // the ancestor. Just the record changes; nothing is unmapped.
    zeb::record(other)->visible = 0;
    zebk_scr_set_focus_vobj(button);
    // The parent is shown again before the second attempt, which leaves the disabled button as the
    // one reason to refuse.
    zeb::record(other)->visible = 1;
    zeb::record(button)->enabled = 0;
    zebk_scr_set_focus_vobj(button);
    // Gives a wrongly accepted request time to take effect before the focus is checked.
    scene.run_for(std::chrono::milliseconds(100));
    EXPECT_EQ(zebk_scr_get_focus_vobj(), shown);
    EXPECT_TRUE(holds_input_focus(scene, shown));
}

TEST(FocusOnTheServer, TabInAButtonOfAWindowReachesTheWindow)
{
    InputScene scene;
    WINDOW win = scene.top_level("tab");
    WINDOW button = scene.push_button(win, 10, 10);
    zebk_scr_set_focus_vobj(button);
    ASSERT_TRUE(scene.run_until([&] { return zebk_scr_get_focus_vobj() == button; }));
    // The button's focus is the window's.
    EXPECT_EQ(focus_events(scene).back(), std::make_pair(win, true));
    // Leaves the list empty, so the count of two below covers the two typed keys.
    scene.events.clear();
    zeb::test::type_key(scene.input(), XK_Tab);
    zeb::test::type_key(scene.input(), XK_Return);
    ASSERT_TRUE(scene.run_until([&] { return scene.count(win, E_CHAR) == 2; }));
    // Tab arrives as 9 and Return as 13, both at the window although the button has the focus.
    EXPECT_EQ(scene.of(win, E_CHAR)[0].v.chr.ch, 9);
    EXPECT_EQ(scene.of(win, E_CHAR)[1].v.chr.ch, 13);
    EXPECT_EQ(zebk_scr_get_focus_vobj(), button);  // Motif did not move the focus
}

}  // namespace
