// The display harness itself: servers of each shape start, take input and go away.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <X11/Intrinsic.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include "tests/support/gui/app_process.h"
#include "tests/support/gui/x_complaints.h"
#include "tests/support/gui/xserver.h"

namespace {

using namespace std::chrono_literals;

using zeb::test::ScreenSpec;
using zeb::test::ServerOptions;
using zeb::test::VisualClass;
using zeb::test::XServer;

TEST(XServerHarness, ScreensOfDifferentDepthsWithTheWindowManager)
{
    ServerOptions options;
    options.screens = {ScreenSpec{640, 480, 24}, ScreenSpec{400, 300, 8}};
    XServer server(options);
    Display* d = server.display();
    ASSERT_EQ(ScreenCount(d), 2);
    EXPECT_EQ(DefaultDepth(d, 0), 24);
    EXPECT_EQ(DefaultDepth(d, 1), 8);
    EXPECT_EQ(DisplayWidth(d, 1), 400);
}

TEST(XServerHarness, VisualClassIsServerWide)
{
    ServerOptions options;
    options.screens = {ScreenSpec{320, 200, 8}};
    options.visual_class = VisualClass::static_gray;
    options.window_manager = false;
    XServer server(options);
    EXPECT_EQ(DefaultVisual(server.display(), 0)->c_class, StaticGray);
}

TEST(XServerHarness, InputAndPixelsRoundTrip)
{
    XServer server;
    Display* d = server.display();
    const int screen = DefaultScreen(d);
    // XParseColor fills in the red, green and blue parts; XAllocColor then sets the pixel, which
    // becomes the window's background.
    XColor red{};
    XParseColor(d, DefaultColormap(d, screen), "red", &red);
    XAllocColor(d, DefaultColormap(d, screen), &red);
    const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, 100, 80, 0, 0, red.pixel);
    XStoreName(d, w, "harness probe");
    XSelectInput(d, w, ButtonPressMask | KeyPressMask | ExposureMask);
    XMapWindow(d, w);
    // Mapping is only a request, and a window manager may delay it. The focus can be given only to
    // a viewable window; earlier, XSetInputFocus would raise a BadMatch error.
    ASSERT_TRUE(zeb::test::wait_for([&] {
        XWindowAttributes a;
        XGetWindowAttributes(d, w, &a);
        return a.map_state == IsViewable;
    }));
    ASSERT_EQ(zeb::test::windows_named(d, "harness probe").size(), 1u);

    // Asked for after mapping, because a window manager may have placed the window somewhere other
    // than 0, 0.
    const zeb::test::Geometry g = zeb::test::root_geometry(d, w);
    zeb::test::move_pointer(d, screen, g.x + 10, g.y + 10);
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    zeb::test::click(d, Button1);
    zeb::test::type_key(d, XK_a, {XK_Shift_L});
    bool pressed = false;
    bool typed = false;
    // The flags collect over several rounds, as the events may arrive one at a time; Expose events
    // are drained and ignored. Index 1 of XLookupKeysym is the shifted symbol, hence XK_A for the
    // key typed as XK_a.
    ASSERT_TRUE(zeb::test::wait_for([&] {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            pressed |= e.type == ButtonPress && e.xbutton.button == Button1;
            typed |= e.type == KeyPress && XLookupKeysym(&e.xkey, 1) == XK_A;
        }
        return pressed && typed;
    }));
    // The point 5, 5 lies in the bare background, away from the click at 10, 10.
    EXPECT_EQ(zeb::test::pixel_at(d, w, 5, 5), 0xFF0000u);
}

}  // namespace

namespace {

using namespace std::chrono_literals;

TEST(AppProcessHarness, LinesExitStatusAndStandardError)
{
    zeb::test::AppProcess child([] {
        zeb::test::report_line("first");
        zeb::test::report_line("second");
        std::fputs("Warning: something\n", stderr);
        std::exit(3);
    });
    EXPECT_TRUE(child.expect("second"));
    // Waiting for the exit comes before the comparisons, so both output streams are complete when
    // they are read.
    EXPECT_EQ(child.wait_exit(), 3);
    EXPECT_EQ(child.lines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(child.errors(), "Warning: something\n");
}

TEST(AppProcessHarness, ARunningChildIsKilled)
{
    pid_t pid = 0;
    {
        zeb::test::AppProcess child([] {
            zeb::test::report_line("up");
            pause();
        });
        ASSERT_TRUE(child.expect("up"));
        // An empty result means that the time ran out with the child still alive in pause().
        EXPECT_FALSE(child.wait_exit(50ms).has_value());
        pid = child.pid();
    }
    // Signal 0 sends nothing and only asks whether the process exists. An ended child that nobody
    // has waited for still exists, so this also proves that the destructor reaped it.
    EXPECT_NE(kill(pid, 0), 0);
}

}  // namespace

namespace {

TEST(XComplaintsHarness, AnXtWarningAndAnXErrorFailTheTest)
{
    zeb::test::XServer server;
    XtToolkitInitialize();
    XtAppContext context = XtCreateApplicationContext();
    int argc = 0;
    Display* display =
        XtOpenDisplay(context, server.name().c_str(), "probe", "Probe", nullptr, 0, &argc, nullptr);
    ASSERT_NE(display, nullptr);
    zeb::test::fail_on_x_complaints(context);
    // The macro passes only when its statement causes exactly one non-fatal failure containing the
    // given text.
    EXPECT_NONFATAL_FAILURE(XtAppWarning(context, const_cast<char*>("boom")), "Xt warning: boom");
    EXPECT_NONFATAL_FAILURE(
        {
            XUnmapWindow(display, 0x7fffffff);  // no such window
            XSync(display, False);
        },
        "X error");
    XtCloseDisplay(display);
}

}  // namespace
