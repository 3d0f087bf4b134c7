// Window services that need the X server: the task window's visibility, the echo check, the
// wait for decorations, stacking, coordinates, current flags and the modal loop.
#include <gtest/gtest.h>

#include <chrono>

#include <X11/Intrinsic.h>
#include <Xm/MwmUtil.h>
#include <Xm/ToggleB.h>

#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "tests/support/errors.h"
#include "tests/support/gui/toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/memory.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::test::make_control;
using zeb::test::make_window;
using zeb::test::Toolkit;
using zeb::test::WindowSpec;
using zeb::test::x_window;

// Runs window services against a real X server and compares what they report with what the server
// or the widgets say. Most tests build a toolkit, make windows from a WindowSpec and then look at
// the result, often through the toolkit's separate observer connection. Since X requests are
// queued and window managers act in their own time, a test synchronizes or polls before it
// compares. A plain Toolkit runs without a window manager; one built with ServerOptions has one
// that frames windows. RECT values are given as top, left, bottom, right.
WindowSpec spec_of(const char* title, RECT rect = RECT{0, 0, 100, 150}, bool menubar = false)
{
    WindowSpec spec;
    spec.title = title;
    spec.rect = rect;
    spec.menubar = menubar;
    return spec;
}

int map_state(Toolkit& toolkit, zeb::WidgetRef widget)
{
    // The observer is another connection, so the requests queued on zeb_display must be carried
    // out first or the state read could be an old one.
    XSync(zeb_display, False);
    XWindowAttributes attributes{};
    XGetWindowAttributes(toolkit.observer(), x_window(widget), &attributes);
    return attributes.map_state;
}

TEST(TaskWindowRule, HiddenWhileAWindowHasAMenuBar)
{
    Toolkit toolkit;
    zeb::WindowRecord& task = *record(xm_task_win);
    // Showing or hiding happens when this is called, so each step of the test calls it again after
    // changing what the rule depends on.
    zeb::zebx_task_win_display();
    EXPECT_EQ(task.visible, 1);
    EXPECT_EQ(map_state(toolkit, zeb_top), IsViewable);

    WINDOW with_menu = make_window(xm_task_win, spec_of("menu", RECT{0, 0, 100, 150}, true));
    zeb::zebx_task_win_display();
    EXPECT_EQ(task.visible, 0);
    EXPECT_EQ(map_state(toolkit, zeb_top), IsUnmapped);

    zebk_vobj_destroy(with_menu);
    zeb::zebx_task_win_display();
    EXPECT_EQ(task.visible, 1);

    // With the attribute at 0 the task window stays hidden even when no menu bar is left, where
    // before the same situation brought it back. The window made here is destroyed at once, so the
    // menu count is back at 0.
    zebk_vobj_set_attr(nullptr, ATTR_SHOW_TASK_WINDOW, 0);
    zebk_vobj_destroy(make_window(xm_task_win, spec_of("again", RECT{0, 0, 100, 150}, true)));
    zeb::zebx_task_win_display();
    EXPECT_EQ(task.visible, 0);
    EXPECT_EQ(zeb::zebx_app_menu_count(), 0);
}

// A client message of the window's own stays for its handler.
bool close_request_waiting(WINDOW win, Atom type)
{
    XEvent event;
    // The check does not block, but it takes the event it finds off the queue. Client messages of
    // other types met on the way are dropped, so this can be asked once for a given message.
    while (XCheckTypedWindowEvent(zeb_display, x_window(record(win)->outer_widget), ClientMessage,
                                  &event) != False) {
        if (event.xclient.message_type == type)
            return true;
    }
    return false;
}

TEST(EchoCheck, AnswersWhetherTheEventCameAndLeavesOtherMessagesAlone)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, spec_of("echo"));
    // Makes sure the MapNotify has arrived before the check looks for it.
    XSync(zeb_display, False);
    EXPECT_EQ(zeb::zebx_win_peek_xevent(win, MapNotify), TRUE);

    const Atom protocols = XInternAtom(zeb_display, "WM_PROTOCOLS", False);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = x_window(record(win)->outer_widget);
    close.xclient.message_type = protocols;
    close.xclient.format = 32;
    // With an empty event mask the server delivers the message to the client that created the
    // window, so it comes back to this program like a window manager's close request.
    XSendEvent(zeb_display, close.xclient.window, False, NoEventMask, &close);
    // No window manager runs here, so no ReparentNotify comes. The answer must be FALSE, and the
    // search for it must not swallow the close request.
    EXPECT_EQ(zeb::zebx_win_peek_xevent(win, ReparentNotify), FALSE);
    EXPECT_TRUE(close_request_waiting(win, protocols));
}

// Condition for a wait that should end at once: wait_until_viewable gives up when it returns
// false, even on a window that would otherwise be waited for.
bool never(void*)
{
    return false;
}

TEST(Viewability, WaitsBoundedAndGivesUpOnUnmappedWindows)
{
    Toolkit toolkit;
    WINDOW shown = make_window(xm_task_win, spec_of("shown"));
    WindowSpec hidden_spec = spec_of("hidden");
    hidden_spec.visible = false;
    WINDOW hidden = make_window(xm_task_win, hidden_spec);
    XSync(zeb_display, False);
    const Window shown_window = x_window(record(shown)->outer_widget);
    const Window hidden_window = x_window(record(hidden)->outer_widget);
    using std::chrono::milliseconds;

    EXPECT_TRUE(zeb::wait_until_viewable(shown_window, zeb::Unmapped::gives_up, nullptr, nullptr));
    const auto start = std::chrono::steady_clock::now();
    // Neither of these two calls may use up a time limit: the first gives up because the window is
    // unmapped, the second because its condition says so. Both together must take under a second.
    EXPECT_FALSE(
        zeb::wait_until_viewable(hidden_window, zeb::Unmapped::gives_up, nullptr, nullptr));
    EXPECT_FALSE(
        zeb::wait_until_viewable(hidden_window, zeb::Unmapped::keeps_waiting, never, nullptr));
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1000));
    // With no condition to end it, the wait runs to its limit. The clock started before the two
    // quick calls, so the 100 ms is a lower bound for the total.
    EXPECT_FALSE(zeb::wait_until_viewable(hidden_window, zeb::Unmapped::keeps_waiting, nullptr,
                                          nullptr, milliseconds(100)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(100));
}

TEST(Decorations, NoWindowManagerMeansAboutThreeSeconds)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, spec_of("bare"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(zeb::zebx_win_wait_for_WM_decorations(win), FALSE);
    const auto waited = std::chrono::steady_clock::now() - start;
    // The lower bound shows that the wait really lasts and the upper one that it ends; both leave
    // some slack around three seconds.
    EXPECT_GE(waited, std::chrono::milliseconds(2900));
    EXPECT_LE(waited, std::chrono::milliseconds(4000));

    // A child window is never framed by a window manager, so the answer is FALSE for it too.
    WindowSpec child = spec_of("child");
    child.type = W_PLAIN;
    EXPECT_EQ(zeb::zebx_win_wait_for_WM_decorations(make_window(win, child)), FALSE);
}

TEST(Decorations, TheWindowManagerFramesANewWindow)
{
    Toolkit toolkit(zeb::test::ServerOptions{});
    WINDOW win = make_window(xm_task_win, spec_of("framed"));
    EXPECT_EQ(zeb::zebx_win_wait_for_WM_decorations(win), TRUE);
}

TEST(Coordinates, BetweenWindowsAndToTheScreen)
{
    Toolkit toolkit(zeb::test::ServerOptions{});
    WINDOW a = make_window(xm_task_win, spec_of("a"));
    WINDOW b = make_window(xm_task_win, spec_of("b"));
    const RECT at_b{100, 200, 200, 350};
    // The frame must be in place before the move, or reparenting could shift the client area after
    // it was positioned.
    ASSERT_EQ(zeb::zebx_win_wait_for_WM_decorations(b), TRUE);
    zebk_vobj_move(b, &at_b);
    zeb::test::Toolkit::process_pending();
    const auto on_screen = [&](WINDOW w) {
        return zeb::test::root_geometry(toolkit.observer(), x_window(record(w)->client_widget));
    };
    // The window manager carries out the move in its own time, so the observer is polled until the
    // new left edge, 200, shows.
    ASSERT_TRUE(toolkit.run_until([&] { return on_screen(b).x == 200; }));
    const zeb::test::Geometry ga = on_screen(a);
    const zeb::test::Geometry gb = on_screen(b);

    // POINT holds v before h, so the second point is 5 down and 7 across. Both points move by the
    // same offset, the distance between the two client areas on the screen.
    POINT points[2] = {{0, 0}, {5, 7}};
    zebk_vobj_translate_points(a, b, points, 2);
    EXPECT_EQ(points[0].v, ga.y - gb.y);
    EXPECT_EQ(points[0].h, ga.x - gb.x);
    EXPECT_EQ(points[1].v, 5 + ga.y - gb.y);
    EXPECT_EQ(points[1].h, 7 + ga.x - gb.x);

    // Translating to the task window gives screen coordinates: the client origin of b comes out at
    // 100 down and 200 across, the top left corner given to the move, not that of the frame.
    POINT origin{0, 0};
    zebk_vobj_translate_points(b, xm_task_win, &origin, 1);
    EXPECT_EQ(origin.v, 100);
    EXPECT_EQ(origin.h, 200);

    zeb::test::ErrorCapture errors;
    // A null array and a negative count are both refused with the same message.
    zebk_vobj_translate_points(a, b, nullptr, 1);
    zebk_vobj_translate_points(a, b, points, -1);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x0034972C, 0x0034972C}));
}

TEST(Stacking, RaisingAChildPutsItAboveItsSiblings)
{
    Toolkit toolkit;
    WINDOW top = make_window(xm_task_win, spec_of("top", RECT{0, 0, 200, 200}));
    WindowSpec spec = spec_of("child", RECT{10, 10, 80, 80});
    spec.type = W_PLAIN;
    WINDOW lower = make_window(top, spec);
    // The second child covers the same rectangle and is created later, so it starts above the
    // first and the raise has something to change.
    make_window(top, spec);
    zebk_vobj_raise(lower);
    XSync(zeb_display, False);

    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree lists children from bottom to top, so the last entry is the topmost. The count
    // may exceed 2, as the client widget can have other children.
    ASSERT_NE(XQueryTree(toolkit.observer(), x_window(record(top)->client_widget), &root, &parent,
                         &children, &count),
              0);
    ASSERT_GE(count, 2U);
    EXPECT_EQ(children[count - 1], x_window(record(lower)->main_widget));
    XFree(children);

    zeb::test::ErrorCapture errors;
    // Only the record is changed here, the widget stays mapped: the refusal goes by the record's
    // visible field.
    record(lower)->visible = 0;
    zebk_vobj_raise(lower);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x003486E2});
}

TEST(CurrentFlags, DescribeTheObjectAsItIsNow)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, spec_of("flags"));
    WINDOW box = make_control(win, WC_CHECKBOX, "box", RECT{0, 0, 25, 80}, CTL_FLAG_CHECKED);
    // Set on the widget directly, past the library, yet it comes back as CTL_FLAG_RIGHT. The flags
    // are thus read from the widget and not from those given at creation.
    XtVaSetValues(record(box)->main_widget, XmNalignment, XmALIGNMENT_END, nullptr);
    zebk_vobj_set_visible(box, FALSE);
    zebk_vobj_set_enabled(box, FALSE);
    EXPECT_EQ(zebk_vobj_get_flags(box),
              CTL_FLAG_INVISIBLE | CTL_FLAG_DISABLED | CTL_FLAG_CHECKED | CTL_FLAG_RIGHT);
    // The last argument False changes the toggle without running its callbacks, so a missing
    // CTL_FLAG_CHECKED can come only from reading the widget.
    XmToggleButtonSetState(record(box)->main_widget, False, False);
    EXPECT_EQ(zebk_vobj_get_flags(box) & CTL_FLAG_CHECKED, 0);

    // The list's user data is reused once it is built: display-only comes from the record.
    WINDOW list = make_control(win, WC_LBOX, "list", RECT{30, 0, 90, 80},
                               CTL_FLAG_DISPLAY_ONLY | CTL_FLAG_EXTENDED);
    EXPECT_EQ(zebk_vobj_get_flags(list), CTL_FLAG_DISPLAY_ONLY | CTL_FLAG_EXTENDED | CTL_FLAG_LEFT);

    // A document window reads what the window manager offers from its shell.
    zeb::WidgetRef shell = record(win)->outer_widget;
    // Moving has no flag of its own in the result, so of these two functions only closing shows
    // up. After the next change the close flag is gone and the resize and iconize flags stand in
    // its place.
    XtVaSetValues(shell, XmNmwmFunctions, MWM_FUNC_MOVE | MWM_FUNC_CLOSE, nullptr);
    EXPECT_EQ(zebk_vobj_get_flags(win), WIN_FLAG_NO_MENUBAR | WIN_FLAG_CLOSE);
    XtVaSetValues(shell, XmNmwmFunctions, MWM_FUNC_RESIZE | MWM_FUNC_MINIMIZE, nullptr);
    record(win)->iconic = 1;
    zebk_vobj_set_visible(win, FALSE);
    EXPECT_EQ(zebk_vobj_get_flags(win), WIN_FLAG_NO_MENUBAR | WIN_FLAG_RESIZE |
                                            WIN_FLAG_ICONIZABLE | WIN_FLAG_ICONIZED |
                                            WIN_FLAG_INVISIBLE);
}

// Accepts each change as it is; the test needs a handler to install, not a result from it.
long format_nothing(WINDOW, void*, long*, long*, long)
{
    return 0;
}

TEST(FormatHandler, HookedOnlyWhenOneComesOrGoes)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, spec_of("format"));
    WINDOW edit = make_control(win, WC_EDIT, "", RECT{0, 0, 30, 100});
    zeb::WidgetRef field = record(edit)->main_widget;
    const auto hooked = [&] {
        return XtHasCallbacks(field, XmNmodifyVerifyCallback) == XtCallbackHasSome;
    };
    ASSERT_FALSE(hooked());

    zebk_vobj_set_formatter(edit, format_nothing);
    EXPECT_TRUE(hooked());
    // The field's own bell is switched off while a handler is installed and comes back on when it
    // is removed.
    EXPECT_EQ(zeb::xt::get(field, zeb::xt::verify_bell), False);
    // Puts a different handler in the record, so the next call replaces one handler with another.
    // That must not add a second hook: after the single removal that follows, no callback may be
    // left.
    record(edit)->format_handler = [](auto...) -> long { return 0; };  // the caller stores it
    zebk_vobj_set_formatter(edit, format_nothing);
    zebk_vobj_set_formatter(edit, nullptr);
    EXPECT_FALSE(hooked());
    EXPECT_EQ(zeb::xt::get(field, zeb::xt::verify_bell), True);
}

TEST(ControlColors, ACopyWithItsEndingPair)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, spec_of("colors"));
    EXPECT_EQ(zebk_win_get_ctl_colors(win), nullptr);
    COLOR_PAIR pairs[] = {{2, COLOR_RED}, {8, COLOR_BLUE}, {0, 0}};
    // The array belongs to this test, so the record only borrows it and must give it up again
    // before the window is destroyed.
    record(win)->colors.pairs = pairs;
    COLOR_PAIR* copy = zebk_win_get_ctl_colors(win);
    // The copy includes the pair with component 0 that ends the list, and it belongs to the
    // caller, who frees it with zebv_mem_free.
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, pairs);
    EXPECT_EQ(copy[1].color, COLOR_BLUE);
    EXPECT_EQ(copy[2].component, 0);
    zebv_mem_free(copy);
    record(win)->colors.pairs = nullptr;
}

// A timer ends the modal loop from inside it.
long close_on_timer(WINDOW win, EVENT* event)
{
    if (event->type == E_TIMER) {
        // app_data serves as a switch: when set, the window is destroyed, otherwise it is merely
        // unmapped and stays valid.
        if (record(win)->head.app_data != nullptr)
            zebk_vobj_destroy(win);
        else
            XtUnmapWidget(record(win)->main_widget);
    }
    return 0;
}

TEST(ModalLoop, EndsWhenTheWindowIsDestroyedOrUnmapped)
{
    Toolkit toolkit;
    WindowSpec spec = spec_of("modal");
    spec.type = W_MODAL_DOC;
    spec.handler = close_on_timer;
    WINDOW stays = make_window(xm_task_win, spec);
    // The timer has to exist before the modal loop starts, since the loop returns only after the
    // tick has closed the window.
    zebk_timer_create(stays, 50);
    zebk_win_process_modal(stays);
    EXPECT_TRUE(zeb::zebxi_any_is_valid(stays));

    // Any non-null pointer would do; it makes the handler destroy this window instead of unmapping
    // it.
    spec.app_data = &spec;
    WINDOW goes = make_window(xm_task_win, spec);
    zebk_timer_create(goes, 50);
    zebk_win_process_modal(goes);
    EXPECT_FALSE(zeb::zebxi_any_is_valid(goes));

    // The first loop's handlers are gone: mapping its window again disturbs nothing.
    XtMapWidget(record(stays)->main_widget);
    zeb::test::Toolkit::process_pending();
}

}  // namespace
