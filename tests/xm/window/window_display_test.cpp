// Windows as the X server and the window manager see them, judged by xwininfo and xprop.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <X11/Intrinsic.h>

#include "tests/xm/support/running_toolkit.h"
#include "xm/window/create.h"
#include "xm/window/decoration.h"
#include "xm/window/task_window.h"
#include "zeb/win.h"

namespace {

using zeb::test::pump_until;
using zeb::test::run_tool;

long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// The shell's X window exists once the widget is realized; before that XtWindow gives 0.
Window shell_window(WINDOW win)
{
    return XtWindow(zeb::record(win)->outer_widget);
}

// The window manager's frame: the ancestor that is a child of the root window.
Window frame_of(Display* display, Window window)
{
    // Each step climbs to the parent until that parent is the root window. A window that was not
    // put into a frame is itself a child of the root, so it is returned unchanged.
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
            return 0;
        // The query allocates the list of children on each step, though only the parent is wanted.
        XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
}

bool framed_and_viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return false;
    // A window that is its own topmost ancestor has no frame yet. Both conditions are needed,
    // because positions read before the framing would change again.
    return attributes.map_state == IsViewable && frame_of(display, window) != window;
}

std::string hex(Window window)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

// An integer that xwininfo prints after the label.
int xwininfo_value(Window window, const std::string& label)
{
    const std::string output = run_tool("xwininfo -id " + hex(window));
    // The pattern adds the colon, so labels are passed without it. The sign is allowed because
    // coordinates can be negative, which is also why a missing label gives -9999 and not -1.
    const std::regex pattern(label + R"(:\s*(-?\d+))");
    std::smatch match;
    if (!std::regex_search(output, match, pattern))
        return -9999;
    return std::stoi(match[1]);
}

WINDOW shown_window(zeb::test::RunningToolkit& toolkit, const RECT& rect, const char* title,
                    long flags)
{
    WINDOW win =
        zebk_win_create(W_DOC, &rect, title, 0, xm_task_win, flags, 0, quiet_handler, nullptr);
    if (win == nullptr)
        return nullptr;
    Display* observer = toolkit.observer();
    const Window shell = shell_window(win);
    // The window manager frames and maps the shell on its own time. The wait makes sure the
    // callers measure a finished window; if it fails they get NULL.
    if (!pump_until([&] { return framed_and_viewable(observer, shell); }))
        return nullptr;
    zeb::record(win)->mapped = 1;  // what the window's structure handler records
    return win;
}

TEST(WindowDisplay, PlacedDocumentWindowLandsWhereAskedWithItsHintsAndTitle)
{
    zeb::test::RunningToolkit toolkit;
    constexpr long kResizable = WIN_FLAG_RESIZE | WIN_FLAG_NO_MENUBAR;

    // The first window lets the frame be measured; the placed one relies on the measurement.
    WINDOW first = shown_window(toolkit, RECT{40, 40, 140, 240}, "First", kResizable);
    ASSERT_NE(first, nullptr);
    // This must come before the placed window is created, because it fills in the sizes that the
    // position of that window is worked out from.
    zeb::zebxi_get_WM_decoration_sizes(first);
    const Window first_shell = shell_window(first);
    const Window first_frame = frame_of(toolkit.observer(), first_shell);
    // The shell lies inside its frame by the border on the left, and by the border plus the title
    // bar at the top.
    EXPECT_EQ(MWM_RESIZE_WIDTH, xwininfo_value(first_shell, "Absolute upper-left X") -
                                    xwininfo_value(first_frame, "Absolute upper-left X"));
    EXPECT_EQ(MWM_RESIZE_WIDTH + MWM_TITLE_HEIGHT,
              xwininfo_value(first_shell, "Absolute upper-left Y") -
                  xwininfo_value(first_frame, "Absolute upper-left Y"));

    // The rectangle gives x 50, y 100, a width of 250 - 50 = 200 and a height of 300 - 100 = 200.
    // There is no menu bar, so the shell and its client area coincide.
    const RECT asked{100, 50, 300, 250};
    WINDOW placed =
        shown_window(toolkit, asked, "Placed Report", kResizable | WIN_FLAG_CLOSE | WIN_FLAG_PLACE);
    ASSERT_NE(placed, nullptr);
    const Window shell = shell_window(placed);
    EXPECT_EQ(xwininfo_value(shell, "Absolute upper-left X"), asked.left);
    EXPECT_EQ(xwininfo_value(shell, "Absolute upper-left Y"), asked.top);
    EXPECT_EQ(xwininfo_value(shell, "Width"), asked.right - asked.left);
    EXPECT_EQ(xwininfo_value(shell, "Height"), asked.bottom - asked.top);

    // Resize, move, maximize and close; border, resize handles, title, menu and maximize;
    // modeless. The shell asked for the frame's corner, the measured decoration above it.
    const std::string props = run_tool("xprop -id " + hex(shell));
    // The functions 0x36 are 2 + 4 + 16 + 32 and the decorations 0x5e are 2 + 4 + 8 + 16 + 64. The
    // bit for minimizing, 8 in the first and 32 in the second, is absent from both.
    EXPECT_TRUE(
        std::regex_search(props, std::regex(R"(_MOTIF_WM_HINTS\S* = 0x7, 0x36, 0x5e, 0x0)")))
        << props;
    // The position in the hints is that of the frame. With a border of 5 and a title of 20, for
    // example, it would be 45, 75 for a client area at 50, 100.
    const std::string location =
        "user specified location: " + std::to_string(asked.left - MWM_RESIZE_WIDTH) + ", " +
        std::to_string(asked.top - MWM_RESIZE_WIDTH - MWM_TITLE_HEIGHT);
    EXPECT_NE(props.find(location), std::string::npos) << props;
    // The pattern lets other text stand before the title, since the application's name may come
    // first.
    EXPECT_TRUE(std::regex_search(props, std::regex(R"(WM_NAME\(\w+\) = ".*Placed Report")")))
        << props;
}

TEST(WindowDisplay, PlainWindowInsideAnotherIsABorderedChildOnePixelUpAndLeft)
{
    zeb::test::RunningToolkit toolkit;
    WINDOW parent = shown_window(toolkit, RECT{40, 40, 240, 340}, "Parent", WIN_FLAG_NO_MENUBAR);
    ASSERT_NE(parent, nullptr);
    // The border is taken from inside the rectangle's size: 130 - 30 - 2 = 98 wide and 80 - 20 - 2
    // = 58 high, with a line of one pixel around it. The corner moves from 30, 20 to 29, 19.
    const RECT asked{20, 30, 80, 130};
    WINDOW child = zebk_win_create(W_PLAIN, &asked, "", 0, parent, 0, 0, quiet_handler, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(zeb::kind_proper(*zeb::record(child)), WK_CHILD);
    const Window scrolled = XtWindow(zeb::record(child)->main_widget);
    // The child's X window is created before it can be seen, so its geometry is read once it is
    // viewable.
    ASSERT_TRUE(pump_until([&] {
        return run_tool("xwininfo -id " + hex(scrolled)).find("IsViewable") != std::string::npos;
    }));
    EXPECT_EQ(xwininfo_value(scrolled, "Relative upper-left X"), asked.left - 1);
    EXPECT_EQ(xwininfo_value(scrolled, "Relative upper-left Y"), asked.top - 1);
    EXPECT_EQ(xwininfo_value(scrolled, "Border width"), 1);
    EXPECT_EQ(xwininfo_value(scrolled, "Width"), asked.right - asked.left - 2);
    EXPECT_EQ(xwininfo_value(scrolled, "Height"), asked.bottom - asked.top - 2);
}

TEST(WindowDisplay, InvisibleWindowIsNotMapped)
{
    zeb::test::RunningToolkit toolkit;
    // No rectangle is given, so the window's place and size are left to the toolkit.
    WINDOW win =
        zebk_win_create(W_DOC, nullptr, "Hidden", 0, xm_task_win,
                        WIN_FLAG_INVISIBLE | WIN_FLAG_NO_MENUBAR, 0, quiet_handler, nullptr);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(zeb::record(win)->visible, 0);
    // There is no mapping to wait for, so the condition holds at once.
    ASSERT_TRUE(pump_until([] { return true; }));
    EXPECT_NE(run_tool("xwininfo -id " + hex(shell_window(win))).find("IsUnMapped"),
              std::string::npos);
}

}  // namespace
