// Screens of one display, each with its own shell, depth, contexts and attribute rows, on a
// private server with screens of different sizes and depths.
#include <gtest/gtest.h>

#include <vector>

#include <X11/Intrinsic.h>

#include "native/draw/gc.h"
#include "native/screen/screen.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace {

using zeb::test::RunningToolkit;
using zeb::test::ScreenSpec;
using zeb::test::ToolkitOptions;

// Starts a toolkit on a private server with a chosen set of screens and checks that the screen
// table, the globals and the windows agree about them. Handles count from 1 in the table's own
// order while X numbers its screens from 0, so the tests compare the two numberings throughout. A
// window lands on the screen that ATTR_CREATION_SCREEN names when it is made, so that attribute is
// set first. The last two tests cover the single-screen state, in which the handles read 0.
long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

ToolkitOptions screens(std::vector<ScreenSpec> specs, bool multi_screen,
                       const char* default_screen = "")
{
    ToolkitOptions options;
    options.server.screens = std::move(specs);
    options.multi_screen = multi_screen;
    options.display_suffix = default_screen;
    return options;
}

// Asks Xt for the shell's screen and not the window record, so it checks the record's handle
// independently. The numbers differ by design: a window with handle 2 is on X screen 1 in the
// depth test.
int screen_number_of(WINDOW win)
{
    return XScreenNumberOfScreen(XtScreen(zeb::record(win)->outer_widget));
}

TEST(MultiScreen, DefaultScreenIsFirstAndTheOthersFollowInOrder)
{
    // The suffix ".1" makes X screen 1 the default, so it takes handle 1; the remaining screens 0
    // and 2 then take handles 2 and 3.
    RunningToolkit toolkit(screens({{640, 480, 24}, {400, 300, 24}, {320, 200, 16}}, true, ".1"));
    ASSERT_EQ(zeb::zebxi_multih_get_num_screens(), 3);
    const int* handles = zeb::zebxi_multih_get_screen_handles();
    EXPECT_EQ(std::vector<int>(handles, handles + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(zeb::screen_record(1)->screen_number, 1);
    EXPECT_EQ(zeb::screen_record(2)->screen_number, 0);
    EXPECT_EQ(zeb::screen_record(3)->screen_number, 2);
    EXPECT_EQ(zeb::screen_record(3)->depth, 16);
    EXPECT_EQ(zeb::screen_record(4), nullptr);
    // The default screen keeps what start-up made; the others have copies of their own.
    EXPECT_EQ(zeb::screen_record(1)->top_shell, zeb_top);
    EXPECT_EQ(zeb::screen_record(1)->attributes, nullptr);
    EXPECT_EQ(zeb::screen_record(1)->stipples, zeb::zebki_dwin_default_stipples());
    EXPECT_NE(zeb::screen_record(2)->attributes, nullptr);
    EXPECT_EQ(zeb::zeb_current_screen_handle, 1);
    EXPECT_EQ(zeb_screen, 1);

    // Adding a screen that is already in the table gives back its handle, here 2 for X screen 0.
    // Number 3 is past the server's last screen, 2, and gives 0.
    EXPECT_EQ(zeb::zebxi_add_screen(0), 2);
    EXPECT_EQ(zeb::zebxi_add_screen(3), 0);
    // A refused handle leaves the creation screen as it was.
    EXPECT_EQ(zeb::zebxi_set_window_creation_screen(5), 0);
    EXPECT_EQ(zeb::zeb_current_creation_screen_handle, 1);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_COUNT), 3);
}

TEST(MultiScreen, ScreenOfAnotherDepthTakesWindowsAndBecomesCurrentForThem)
{
    RunningToolkit toolkit(screens({{640, 480, 24}, {400, 300, 8}}, true));
    ASSERT_EQ(zeb::zebxi_multih_get_num_screens(), 2);
    const zeb::ScreenRecord& second = *zeb::screen_record(2);
    EXPECT_EQ(second.depth, 8);
    EXPECT_NE(second.top_shell, zeb_top);
    EXPECT_NE(second.draw_gc, nullptr);

    zebk_vobj_set_attr(nullptr, ATTR_CREATION_SCREEN, 2);
    WINDOW win = zebk_win_create(W_DOC, nullptr, "Second Screen", 0, xm_task_win,
                                 WIN_FLAG_NO_MENUBAR, 0, quiet_handler, nullptr);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(zeb::record(win)->screen, 2);
    EXPECT_EQ(zeb::zebxi_screen_handle_of_window(win), 2);
    EXPECT_EQ(screen_number_of(win), 1);
    // Mapping is asynchronous, so the server is asked repeatedly until the shell is really
    // viewable.
    ASSERT_TRUE(zeb::test::pump_until([&] {
        XWindowAttributes attributes{};
        XGetWindowAttributes(toolkit.observer(), XtWindow(zeb::record(win)->outer_widget),
                             &attributes);
        return attributes.map_state == IsViewable;
    }));
    // The window's display rows come from its own screen.
    EXPECT_EQ(zebk_vobj_get_attr(win, ATTR_SCREEN_WIDTH), 400);
    // Without a window the answer is the first screen's 640, although the creation screen is still
    // 2.
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WIDTH), 640);

    zebk_vobj_set_attr(nullptr, ATTR_CREATION_SCREEN, 1);
    WINDOW first = zebk_win_create(W_DOC, nullptr, "First Screen", 0, xm_task_win,
                                   WIN_FLAG_NO_MENUBAR, 0, quiet_handler, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(screen_number_of(first), 0);
    EXPECT_EQ(zeb_depth, 24);

    // Screen number, depth, shell and GC have to change together: X refuses to draw with a GC on a
    // drawable of another depth.
    zeb::zebxi_set_screen_from_window(win);
    EXPECT_EQ(zeb_screen, 1);
    EXPECT_EQ(zeb_depth, 8);
    EXPECT_EQ(zeb_top, second.top_shell);
    EXPECT_EQ(zeb_draw_gc, second.draw_gc);
    zeb::zebxi_set_default_screen();
    EXPECT_EQ(zeb_screen, 0);
    EXPECT_EQ(zeb_depth, 24);
}

TEST(MultiScreen, SupportOnWithOneScreenChangesNothing)
{
    // With one screen no table is built, so the handle list is null, yet the screen count still
    // reads 1.
    RunningToolkit toolkit(screens({{640, 480, 24}}, true));
    EXPECT_EQ(zeb::zeb_current_screen_handle, 0);
    EXPECT_EQ(zeb::zebxi_multih_get_screen_handles(), nullptr);
    EXPECT_EQ(zeb::zebxi_screen_handle_of_window(xm_task_win), 0);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_COUNT), 1);
}

TEST(MultiScreen, TwoScreensWithoutSupportStaySingle)
{
    // The second screen exists on the server, but without multi_screen it gets no record and
    // windows keep handle 0.
    RunningToolkit toolkit(screens({{640, 480, 24}, {400, 300, 8}}, false));
    EXPECT_EQ(zeb::zeb_current_screen_handle, 0);
    EXPECT_EQ(zeb::screen_record(1), nullptr);
    EXPECT_EQ(zeb::record(xm_task_win)->screen, 0);
}

}  // namespace
