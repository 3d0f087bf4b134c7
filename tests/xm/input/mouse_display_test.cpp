// Real pointer input, made by XTest on a private server, through the window's mouse handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/extensions/XTest.h>

#include "tests/support/errors.h"
#include "tests/support/gui/xserver.h"
#include "tests/xm/input/input_scene.h"
#include "xm/input/mouse.h"
#include "zeb/win.h"

namespace {

using namespace std::chrono_literals;
using zeb::test::InputScene;

// The button events a window received: D, U or 2 (double) followed by the button.
std::string clicks(const InputScene& scene, WINDOW win)
{
    std::string seen;
    for (const EVENT& e : scene.of(win)) {
        // Indexed by the distance from E_MOUSE_DOWN. The null entry stands at the place of
        // E_MOUSE_MOVE, which the condition below keeps out; building a string from it would be
        // undefined.
        const char* kinds[] = {"D", "U", nullptr, "2"};
        if (e.type >= E_MOUSE_DOWN && e.type <= E_MOUSE_DBL && e.type != E_MOUSE_MOVE)
            seen += std::string(kinds[e.type - E_MOUSE_DOWN]) + std::to_string(e.v.mouse.button);
    }
    return seen;
}

// Takes X button numbers, which start at 1, while events count from 0: button 1 here shows up as 0
// in clicks().
void click_at(const InputScene& scene, WINDOW win, int x, int y, unsigned int button = 1)
{
    scene.move_to(win, x, y);
    zeb::test::click(scene.input(), button);
}

TEST(MouseOnTheServer, DoubleClickNeedsToStayWithinFivePixels)
{
    InputScene scene;
    WINDOW win = scene.top_level("double");
    click_at(scene, win, 50, 40);
    click_at(scene, win, 53, 43);
    // Each event adds two characters, so two clicks of a press and a release make 8.
    ASSERT_TRUE(scene.run_until([&] { return clicks(scene, win).size() == 8; }));
    EXPECT_EQ(clicks(scene, win),
              "D0U0"
              "20U0");
    const EVENT dbl = scene.of(win, E_MOUSE_DBL).at(0);
    // The double click reports the place of the second press; h runs across and v down.
    EXPECT_EQ(dbl.v.mouse.where.h, 53);
    EXPECT_EQ(dbl.v.mouse.where.v, 43);

    scene.events.clear();
    // Far from the last click at (53, 43), so this press cannot form a double click with it. The
    // next one is 6 pixels away, just over the limit, where the pair above was 3 apart each way.
    click_at(scene, win, 100, 100);
    click_at(scene, win, 106, 100);
    ASSERT_TRUE(scene.run_until([&] { return clicks(scene, win).size() == 8; }));
    EXPECT_EQ(clicks(scene, win),
              "D0U0"
              "D0U0");
}

TEST(MouseOnTheServer, DoubleClickNeedsTheMultiClickTime)
{
    InputScene scene;
    WINDOW win = scene.top_level("slow");
    click_at(scene, win, 50, 40);
    // The server holds the second press back past the 500 ms interval.
    XTestFakeButtonEvent(scene.input(), 1, True, 600);
    // CurrentTime is 0, so the release follows the delayed press without a delay of its own.
    XTestFakeButtonEvent(scene.input(), 1, False, CurrentTime);
    // Sends both requests to the server, since Xlib would otherwise keep them in its buffer.
    XSync(scene.input(), False);
    ASSERT_TRUE(scene.run_until([&] { return clicks(scene, win).size() == 8; }));
    EXPECT_EQ(clicks(scene, win),
              "D0U0"
              "D0U0");
}

TEST(MouseOnTheServer, WheelNotchesCountAndOtherButtonsAreIgnored)
{
    InputScene scene;
    WINDOW win = scene.top_level("wheel");
    scene.move_to(win, 60, 60);
    // X buttons 1 to 5 are reported as 0, 2, 1, 3 and 4, so the middle and right buttons swap
    // numbers. Buttons 8 and 6 come first: any event from them would already be in the list when
    // the later clicks arrive.
    for (unsigned int button : {8u, 6u, 4u, 4u, 3u, 2u, 5u})
        zeb::test::click(scene.input(), button);
    // Five of the seven clicks count, with four characters each, which makes 20. The text seen so
    // far is printed if they do not come.
    ASSERT_TRUE(scene.run_until([&] { return clicks(scene, win).size() == 20; }))
        << clicks(scene, win);
    // Quick notches of the wheel make a double click, like quick presses of a button.
    EXPECT_EQ(clicks(scene, win),
              "D3U3"
              "23U3"
              "D1U1"
              "D2U2"
              "D4U4");
}

TEST(MouseOnTheServer, ClickInADisabledChildReachesItsParent)
{
    InputScene scene;
    WINDOW parent = scene.top_level("parent");
    // The rectangle starts with the top and the left, so the child lies 5 down and 7 across in its
    // parent.
    WINDOW child = scene.child(parent, RECT{5, 7, 105, 157});
    scene.disable(child);
    click_at(scene, child, 20, 10);
    ASSERT_TRUE(scene.run_until([&] { return clicks(scene, parent).size() == 4; }));
    EXPECT_EQ(clicks(scene, parent), "D0U0");
    const EVENT down = scene.of(parent, E_MOUSE_DOWN).at(0);
    // The parent gets the point in its own coordinates: 10 + 5 = 15 down and 20 + 7 = 27 across.
    EXPECT_EQ(down.v.mouse.where.v, 15);
    EXPECT_EQ(down.v.mouse.where.h, 27);
    // The child repaints, but sees no button.
    EXPECT_EQ(clicks(scene, child), "");
}

TEST(MouseOnTheServer, TrappedPointerReportsToTheTrapUntilReleased)
{
    InputScene scene;
    WINDOW trap = scene.top_level("trap", 200, 150);
    WINDOW other = scene.top_level("other", 200, 150);
    scene.move_to(other, 30, 20);
    // Makes sure the pointer has been seen over the other window before the trap starts.
    ASSERT_TRUE(scene.run_until([&] { return scene.count(other, E_MOUSE_MOVE) > 0; }));

    zebk_win_trap_pointer(trap);
    EXPECT_EQ(zeb::zebxi_get_trapped_window(), trap);
    // The resting pointer is reported every 50 ms, where it rests in the trap's client area.
    ASSERT_TRUE(scene.run_until([&] { return scene.count(trap, E_MOUSE_MOVE) >= 4; }, 2000ms));
    // Both points are root positions, so their difference is the pointer's place relative to the
    // trap. It may lie outside the trap: with the windows 320 pixels apart, 30 across in the other
    // window is 350 in a trap 200 wide.
    const zeb::test::Point rest = scene.on_screen(other, 30, 20);
    const zeb::test::Point origin = scene.on_screen(trap, 0, 0);
    for (const EVENT& e : scene.of(trap, E_MOUSE_MOVE)) {
        EXPECT_EQ(e.v.mouse.button, MOUSE_BUTTON_NONE);
        EXPECT_EQ(e.v.mouse.where.h, rest.x - origin.x);
        EXPECT_EQ(e.v.mouse.where.v, rest.y - origin.y);
    }
    // Other clients cannot take the pointer while it is trapped, and clicks elsewhere go to
    // the trap.
    EXPECT_EQ(XGrabPointer(scene.input(), DefaultRootWindow(scene.input()), False, 0, GrabModeAsync,
                           GrabModeAsync, None, None, CurrentTime),
              AlreadyGrabbed);
    // The pointer still rests over the other window, yet the trap must get the click.
    zeb::test::click(scene.input(), 1);
    ASSERT_TRUE(scene.run_until([&] { return clicks(scene, trap) == "D0U0"; }));
    EXPECT_TRUE(clicks(scene, other).empty());

    zebk_win_release_pointer();
    EXPECT_EQ(zeb::zebxi_get_trapped_window(), nullptr);
    // Lets reports already under way arrive before they are counted. The 200 ms that follow would
    // hold about four more if the reporting went on.
    scene.run_for(100ms);
    const int moves = scene.count(trap, E_MOUSE_MOVE);
    scene.run_for(200ms);
    EXPECT_EQ(scene.count(trap, E_MOUSE_MOVE), moves);
    EXPECT_EQ(XGrabPointer(scene.input(), DefaultRootWindow(scene.input()), False, 0, GrabModeAsync,
                           GrabModeAsync, None, None, CurrentTime),
              GrabSuccess);
    // The grab made to prove the release is the test's own, so it is given back.
    XUngrabPointer(scene.input(), CurrentTime);
}

TEST(MouseOnTheServer, DestroyedWindowsLeaveNoTrapBehind)
{
    InputScene scene;
    WINDOW trap = scene.top_level("trap", 200, 150);
    WINDOW other = scene.top_level("other", 200, 150);
    scene.move_to(other, 30, 20);
    ASSERT_TRUE(scene.run_until([&] { return scene.count(other, E_MOUSE_MOVE) > 0; }));
    zebk_win_trap_pointer(trap);

    // The window the pointer was last seen over goes: the trap carries on from its own
    // window, with the pointer's position over it.
    zeb::zebxi_mouse_window_destroyed(other);
    scene.move_to(trap, 40, 35);
    scene.events.clear();
    ASSERT_TRUE(scene.run_until([&] { return scene.count(trap, E_MOUSE_MOVE) >= 3; }, 2000ms));
    // Just the last report is checked, because earlier ones may still carry the position from
    // before the move.
    const EVENT last = scene.of(trap, E_MOUSE_MOVE).back();
    EXPECT_EQ(last.v.mouse.where.h, 40);
    EXPECT_EQ(last.v.mouse.where.v, 35);

    // The trapping window goes: the trap is released.
    zeb::zebxi_mouse_window_destroyed(trap);
    EXPECT_EQ(zeb::zebxi_get_trapped_window(), nullptr);
    // The server grants a grab to another client only if the application's own is gone, so this
    // checks more than the module's record of the trap.
    EXPECT_EQ(XGrabPointer(scene.input(), DefaultRootWindow(scene.input()), False, 0, GrabModeAsync,
                           GrabModeAsync, None, None, CurrentTime),
              GrabSuccess);
    XUngrabPointer(scene.input(), CurrentTime);
}

TEST(MouseOnTheServer, HiddenOrWrongWindowsAreNotTrapped)
{
    InputScene scene;
    WINDOW win = scene.top_level("hidden");
    WINDOW button = scene.push_button(win, 10, 10);
    // Set up after the windows are built, so the ids below come from the three trap calls.
    zeb::test::ErrorCapture errors;
    zebk_win_trap_pointer(button);
    // The address of a plain int gives a pointer that is not null and yet belongs to no window.
    int stranger = 0;
    zebk_win_trap_pointer(reinterpret_cast<WINDOW>(&stranger));
    // Changes the record alone, so the refusal that follows rests on this flag and not on the
    // state of the X window.
    zeb::record(win)->visible = 0;
    zebk_win_trap_pointer(win);
    // Each refusal has its own id, in the order of the calls: the button, the stranger and the
    // hidden window.
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x003484D5, 0x003484D0, 0x01640001}));
    EXPECT_EQ(errors.seen().back().severity, SEV_ERROR);
    EXPECT_EQ(zeb::zebxi_get_trapped_window(), nullptr);
}

}  // namespace
