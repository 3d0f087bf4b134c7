// Structure changes, close and help requests, the event mask and the first events of a
// window, on a private server.
#include <gtest/gtest.h>

#include <vector>

#include <X11/Xatom.h>
#include <Xm/Xm.h>

#include "tests/support/errors.h"
#include "tests/support/gui/xserver.h"
#include "tests/support/window_records.h"
#include "tests/xm/input/input_scene.h"
#include "xm/input/mouse.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace {

using namespace std::chrono_literals;
using zeb::test::InputScene;

// Asks the server, not the toolkit's own copy. The widget must be realized to have a window, and
// your_event_mask is what the connection passed in has selected, so the mask tests have to use the
// application's display.
XWindowAttributes attributes_of(Display* display, Widget widget)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, XtWindow(widget), &attributes);
    return attributes;
}

TEST(WindowEvents, ResizedClientAreaSendsItsSize)
{
    InputScene scene;
    WINDOW win = scene.top_level("resize");
    const zeb::WindowRecord& w = *zeb::record(win);
    // Drops the events of the window's creation, so that any size found below comes from this
    // resize.
    scene.events.clear();
    XtVaSetValues(w.outer_widget, XmNwidth, static_cast<XtArgVal>(240), XmNheight,
                  static_cast<XtArgVal>(130), nullptr);
    // A resize may be reported in more than one step, so the wait is for the latest size to have
    // the new width, not for the first size to arrive.
    ASSERT_TRUE(scene.run_until([&] {
        const auto sizes = scene.of(win, E_SIZE);
        return !sizes.empty() && sizes.back().v.size.width == 240;
    }));
    const EVENT size = scene.of(win, E_SIZE).back();
    const XWindowAttributes client = attributes_of(scene.display(), w.client_widget);
    EXPECT_EQ(size.v.size.height, client.height);
    EXPECT_EQ(w.client_width, client.width);
    EXPECT_EQ(w.client_height, client.height);
    EXPECT_EQ(w.last_structure_event, ConfigureNotify);

    // A height no window can have is given as 0; the width stays.
    XEvent configure{};
    // This event is built by hand and given straight to the handler, so its E_SIZE can be checked
    // at once without running the event loop.
    configure.xconfigure.type = ConfigureNotify;
    configure.xconfigure.display = scene.display();
    configure.xconfigure.window = XtWindow(w.client_widget);
    configure.xconfigure.width = 120;
    configure.xconfigure.height = 40000;
    Boolean go_on = True;
    zeb::zebxi_structure_notify_event(w.client_widget, win, &configure, &go_on);
    EXPECT_EQ(scene.of(win, E_SIZE).back().v.size.height, 0);
    EXPECT_EQ(scene.of(win, E_SIZE).back().v.size.width, 120);
}

TEST(WindowEvents, MappingIsFollowedInTheRecord)
{
    InputScene scene;
    WINDOW win = scene.top_level("map");
    const zeb::WindowRecord& w = *zeb::record(win);
    // Unmapping is a request to the server. The record follows when the notification comes back
    // and is dispatched, hence the wait before the checks.
    XtUnmapWidget(w.outer_widget);
    ASSERT_TRUE(scene.run_until([&] { return w.mapped == 0; }));
    EXPECT_EQ(w.last_structure_event, UnmapNotify);
    EXPECT_EQ(zeb::zebxi_Modal_unMapped(win), FALSE);  // no modal dialog runs
    XtMapWidget(w.outer_widget);
    ASSERT_TRUE(scene.run_until([&] { return w.mapped == 1; }));
    EXPECT_EQ(w.last_structure_event, MapNotify);
}

TEST(WindowEvents, WindowManagerCloseRequestIsAnEventAndDestroysNothing)
{
    InputScene scene;
    WINDOW win = scene.top_level("close");
    const Widget shell = zeb::record(win)->outer_widget;
    Display* d = scene.input();
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = XtWindow(shell);
    // Atoms belong to the server, not to a connection, so the names interned here have the same
    // values for the application.
    request.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which is how a window manager's request reaches the application.
    XSendEvent(d, XtWindow(shell), False, NoEventMask, &request);
    XSync(d, False);
    ASSERT_TRUE(scene.run_until([&] { return scene.count(win, E_CLOSE) == 1; }));
    // The shell gets some time to go away after E_CLOSE has been seen. Checking at once could pass
    // before a destruction had taken effect.
    scene.run_for(100ms);
    EXPECT_EQ(attributes_of(scene.display(), shell).map_state, IsViewable);
}

TEST(WindowEvents, HelpForAControlGoesToItsWindow)
{
    InputScene scene;
    WINDOW win = scene.top_level("help");
    WINDOW button = scene.push_button(win, 10, 10);
    // The callbacks run inside this call, so the help event is already recorded when it returns
    // and no waiting is needed.
    XtCallCallbacks(zeb::record(button)->client_widget, XmNhelpCallback, nullptr);
    ASSERT_EQ(scene.count(win, E_HELP), 1);
    EXPECT_EQ(scene.of(win, E_HELP)[0].v.help.obj, button);
    EXPECT_TRUE(scene.of(button).empty());
}

TEST(WindowEvents, InputSelectionFollowsTheMaskWhenAsked)
{
    InputScene scene;
    WINDOW win = scene.top_level("mask");
    const Widget client = zeb::record(win)->client_widget;
    const long mask = EVENT_MASK_BIT(E_MOUSE_DOWN) | EVENT_MASK_BIT(E_CHAR);

    // The same mask is set twice, before and after ATTR_SELECT_BY_MASK is switched on, so the
    // difference in the selection comes from the attribute and not from the mask.
    zebk_win_set_event_mask(win, mask);
    EXPECT_EQ(attributes_of(scene.display(), client).your_event_mask, 0xFFFF7F);
    zebk_vobj_set_attr(nullptr, ATTR_SELECT_BY_MASK, 1);
    zebk_win_set_event_mask(win, mask);
    const long selected = attributes_of(scene.display(), client).your_event_mask;
    EXPECT_EQ(selected, zeb::x_input_mask(mask, true));
    EXPECT_EQ(selected & (PointerMotionMask | ButtonMotionMask | ButtonReleaseMask), 0);
    EXPECT_EQ(zebk_win_get_event_mask(win), mask);

    // Without motion input the server sends no motion.
    scene.events.clear();
    // Two different points are used, so the pointer is sure to move within the window whatever its
    // position was before.
    scene.move_to(win, 30, 30);
    scene.move_to(win, 60, 50);
    scene.run_for(150ms);
    EXPECT_EQ(scene.count(win, E_MOUSE_MOVE), 0);
}

TEST(WindowEvents, EventMaskNeedsAWindowThatReceivesEvents)
{
    WINDOW control = zeb::test::make_window(WK_CONTROL, WC_PUSHBUTTON);
    WINDOW pixmap = zeb::test::make_window(WK_PIXMAP, W_PIXMAP);
    // The address of a local variable serves as a handle that is not null and yet belongs to no
    // window. It must be turned away with the same messages as a null one.
    int stranger = 0;
    auto* const bad = reinterpret_cast<WINDOW>(&stranger);
    zeb::test::ErrorCapture errors;
    const struct {
        WINDOW win;
        MSG_ID on_set;
        MSG_ID on_get;
    } cases[] = {{bad, 0x0034851B, 0x00348525},
                 {nullptr, 0x0034851B, 0x00348525},
                 {control, 0x00348520, 0x0034852A},
                 {pixmap, 0x00348520, 0x0034852A}};
    for (const auto& c : cases) {
        // Each case starts with an empty list, so the comparison below demands exactly two
        // messages, the one for setting first and then the one for getting.
        errors.clear();
        zebk_win_set_event_mask(c.win, 1);
        EXPECT_EQ(zebk_win_get_event_mask(c.win), 0);
        EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{c.on_set, c.on_get}));
    }
    // The refused call must not leave its 1 behind in the record.
    EXPECT_EQ(zeb::record(control)->event_mask, 0);
}

TEST(WindowEvents, FirstEventsOfAWindowBeginWithCreate)
{
    InputScene scene;
    WINDOW win = scene.top_level("first");
    zeb::WindowRecord& w = *zeb::record(win);
    // The window has already been through its creation, so the record is put back to unmapped and
    // without a mask. That way the mapping and the mask checked below must come from the call
    // itself.
    w.mapped = 0;
    w.event_mask = 0;
    scene.events.clear();
    const long mask = EVENT_MASK_BIT(E_CREATE) | EVENT_MASK_BIT(E_MOUSE_DOWN);
    zeb::zebxi_send_initial_events(win, mask);
    ASSERT_FALSE(scene.of(win).empty());
    // Other events may follow, so only the place of E_CREATE at the front is fixed.
    EXPECT_EQ(scene.of(win).front().type, E_CREATE);
    EXPECT_EQ(zebk_win_get_event_mask(win), mask);
    EXPECT_EQ(w.mapped, 1);  // shown under the task window
}

}  // namespace
