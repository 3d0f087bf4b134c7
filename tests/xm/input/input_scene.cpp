/*
 * Runs a Motif application on a private X server and records the events its windows receive. Each
 * window starts as a record from new_record, whose handler appends to the event list of the scene
 * that current points at, so one scene can be live at a time. The window builders then hang
 * widgets on the record, install the handlers and run the loop until the server reports the window
 * viewable. Test input is made on the harness's connection and reaches the application on its own,
 * so nothing is recorded until run_until or run_for steps the loop.
 */
#include "tests/xm/input/input_scene.h"

#include <iterator>
#include <stdexcept>

#include <X11/keysym.h>
#include <Xm/DrawingA.h>
#include <Xm/LabelG.h>
#include <Xm/MainW.h>
#include <Xm/PushB.h>
#include <Xm/ScrolledW.h>

#include "native/event/queue.h"
#include "tests/support/gui/x_complaints.h"
#include "tests/support/window_records.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/input/mouse.h"
#include "xm/window/task_window.h"
#include "zeb/win.h"

namespace zeb::test {

namespace {

// Window handlers are plain functions with no scene argument, so they find the scene here. The
// constructor sets it and the destructor clears it.
InputScene* current = nullptr;

long record_event(WINDOW win, EVENT* event)
{
    // The event is copied, so the record stays valid after the handler returns. Without a live
    // scene the event is dropped.
    if (current != nullptr)
        current->events.push_back({win, *event});
    return 0;
}

// Sets each bit from 0 up to E_USER. If E_USER were 3, this would be (1 << 4) - 1 = 15, bits 0 to
// 3.
constexpr long kEveryEvent = (1L << (E_USER + 1)) - 1;

// Xt takes resource values as XtArgVal whatever their type. Numbers come to this overload and
// pointers to the template below, so the argument lists need no casts of their own.
XtArgVal as_arg(long value)
{
    return static_cast<XtArgVal>(value);
}

template <typename T>
XtArgVal as_arg(T* value)
{
    return reinterpret_cast<XtArgVal>(value);
}

// Gives a client area a child that can take keyboard traversal, as large as the area itself. With
// a highlight thickness of 0 and no highlight on enter, it draws no focus border.
Widget focus_label(Widget client, int width, int height)
{
    Arg args[] = {{const_cast<String>(XmNwidth), as_arg(width)},
                  {const_cast<String>(XmNheight), as_arg(height)},
                  {const_cast<String>(XmNmappedWhenManaged), as_arg(False)},
                  {const_cast<String>(XmNtraversalOn), as_arg(True)},
                  {const_cast<String>(XmNhighlightThickness), as_arg(0)},
                  {const_cast<String>(XmNhighlightOnEnter), as_arg(False)}};
    Widget label = XmCreateLabelGadget(client, const_cast<String>(""), args, XtNumber(args));
    XtManageChild(label);
    return label;
}

// The user data leads from the widget back to its WINDOW. The margins are 0 so that children can
// sit at the very edge, and a fixed area keeps its size whatever its children ask for. The widget
// is returned unmanaged, which lets callers add the focus label first.
Widget drawing_area(Widget parent, WINDOW win, int width, int height, bool fixed)
{
    Arg args[] = {
        {const_cast<String>(XmNuserData), as_arg(win)},
        {const_cast<String>(XmNwidth), as_arg(width)},
        {const_cast<String>(XmNheight), as_arg(height)},
        {const_cast<String>(XmNmarginWidth), as_arg(0)},
        {const_cast<String>(XmNmarginHeight), as_arg(0)},
        {const_cast<String>(XmNresizePolicy), as_arg(fixed ? XmRESIZE_NONE : XmRESIZE_ANY)}};
    return XmCreateDrawingArea(parent, const_cast<String>("client"), args, XtNumber(args));
}

bool viewable(Display* display, Window window)
{
    XWindowAttributes attributes;
    // A result of 0 means the attributes could not be read. IsViewable also requires that all
    // ancestors are mapped, which a plain mapped flag would not tell.
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

}  // namespace

InputScene::InputScene()
{
    current = this;
    XtToolkitInitialize();
    app_ = XtCreateApplicationContext();
    int argc = 0;
    display_ = XtOpenDisplay(app_, server_.name().c_str(), "zebtest", "ZebTest", nullptr, 0, &argc,
                             nullptr);
    if (display_ == nullptr)
        throw std::runtime_error("cannot open the application's display");
    // The library works through these globals, so they are set before its own setup calls below.
    zeb_display = display_;
    zeb_context = app_;
    fail_on_x_complaints(app_);
    // The queue's wake-up messages go to the application shell, which is never shown.
    Arg shell_args[] = {{const_cast<String>(XmNmappedWhenManaged), False},
                        {const_cast<String>(XmNwidth), 1},
                        {const_cast<String>(XmNheight), 1}};
    zeb_top = XtAppCreateShell("zebtest", "ZebTest", applicationShellWidgetClass, display_,
                               shell_args, XtNumber(shell_args));
    // Realizing creates the shell's X window, which the wake-up messages need as a target, while
    // mappedWhenManaged keeps it off the screen.
    XtRealizeWidget(zeb_top);
    zeb::zebki_init_event_queue();
    zeb_initialized = TRUE;
    zebxi_init_sys_attr_table();
    // Which modifier carries NumLock depends on the server's keyboard mapping, so it is looked up
    // and not assumed.
    NumLockModMask = numlock_modifier(display_);
    // The double-click tests count on this interval: a press held back by 600 ms must start a new
    // click.
    XtSetMultiClickTime(display_, 500);
    zebxi_get_double_time();
    task_ = new_record(WK_TASK, W_TASK, nullptr);
    // new_record marks windows visible, but the task window has no widgets to show.
    record(task_)->visible = 0;
    xm_task_win = task_;
}

InputScene::~InputScene()
{
    // A trap left by a test is released while the display is still open. The server is a member,
    // so it goes after this body and outlives the application's connection.
    zebk_win_release_pointer();
    XtCloseDisplay(display_);
    XtDestroyApplicationContext(app_);
    zeb_display = nullptr;
    // Cleared last, so events that arrive during the teardown still find the scene and its list.
    current = nullptr;
}

WINDOW InputScene::new_record(long kind, int type, WINDOW parent)
{
    WINDOW win = make_window(kind, type, parent);
    WindowRecord& w = *record(win);
    w.handler = record_event;
    w.event_mask = kEveryEvent;
    w.visible = 1;
    w.enabled = 1;
    return win;
}

WINDOW InputScene::top_level(const char* title, int width, int height)
{
    WINDOW win = new_record(WK_TOPLEVEL, W_DOC, task_);
    WindowRecord& w = *record(win);
    // Side by side, so that raising one never covers another.
    static const char* const kPlaces[] = {"+10+10", "+330+10", "+10+250", "+330+250"};
    // A fifth window wraps round to the first place, since 4 % 4 = 0. At the default size the
    // first window ends at 10 + 300 = 310 across and 10 + 200 = 210 down, short of the neighbours
    // at 330 and 250.
    const char* place = kPlaces[windows_shown_++ % std::size(kPlaces)];
    Arg shell_args[] = {{const_cast<String>(XmNtitle), as_arg(const_cast<char*>(title))},
                        {const_cast<String>(XmNgeometry), as_arg(const_cast<char*>(place))}};
    w.outer_widget = XtAppCreateShell("zebtest", "ZebTest", topLevelShellWidgetClass, display_,
                                      shell_args, XtNumber(shell_args));
    Arg main_args[] = {{const_cast<String>(XmNuserData), as_arg(win)}};
    w.main_widget = XmCreateMainWindow(w.outer_widget, const_cast<String>("main"), main_args,
                                       XtNumber(main_args));
    w.client_widget = drawing_area(w.main_widget, win, width, height, false);
    w.part.window.focus_label = focus_label(w.client_widget, width, height);
    w.client_width = static_cast<short>(width);
    w.client_height = static_cast<short>(height);
    XtManageChild(w.client_widget);
    XmMainWindowSetAreas(w.main_widget, nullptr, nullptr, nullptr, nullptr, w.client_widget);
    XtManageChild(w.main_widget);
    // Installed before the shell is realized, so that no event of the new window can come ahead of
    // its handlers.
    zebxi_set_event_handlers(win);
    XtRealizeWidget(w.outer_widget);
    zebk_win_set_event_mask(win, kEveryEvent);
    // Mapping a top-level window takes several exchanges with the server and any window manager,
    // so the loop must run until it is done.
    if (!run_until([&] { return viewable(display_, XtWindow(w.client_widget)); }))
        throw std::runtime_error("the window did not come up");
    return win;
}

WINDOW InputScene::child(WINDOW parent, RECT outer)
{
    WINDOW win = new_record(WK_CHILD, W_NO_BORDER, parent);
    WindowRecord& w = *record(win);
    // For RECT{5, 7, 105, 157}, with the top at 5 and the left at 7, the child is 150 wide and 100
    // high.
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    w.outer_rect = outer;
    // A child has no shell; its outer widget is the parent's client area, which makes x and y
    // relative to that area.
    w.outer_widget = record(parent)->client_widget;
    Arg args[] = {{const_cast<String>(XmNuserData), as_arg(win)},
                  {const_cast<String>(XmNx), as_arg(outer.left)},
                  {const_cast<String>(XmNy), as_arg(outer.top)},
                  {const_cast<String>(XmNwidth), as_arg(width)},
                  {const_cast<String>(XmNheight), as_arg(height)},
                  {const_cast<String>(XmNborderWidth), as_arg(0)}};
    w.main_widget =
        XmCreateScrolledWindow(w.outer_widget, const_cast<String>("child"), args, XtNumber(args));
    // Fixed, because the rectangle decides the size.
    w.client_widget = drawing_area(w.main_widget, win, width, height, true);
    w.part.window.focus_label = focus_label(w.client_widget, width, height);
    w.client_width = static_cast<short>(width);
    w.client_height = static_cast<short>(height);
    XtManageChild(w.client_widget);
    XmScrolledWindowSetAreas(w.main_widget, nullptr, nullptr, w.client_widget);
    zebxi_set_event_handlers(win);
    // The parent is already realized, so managing the child also creates and maps its window. The
    // contents are in place by then.
    XtManageChild(w.main_widget);
    zebk_win_set_event_mask(win, kEveryEvent);
    if (!run_until([&] { return viewable(display_, XtWindow(w.client_widget)); }))
        throw std::runtime_error("the child window did not come up");
    return win;
}

WINDOW InputScene::push_button(WINDOW parent, int x, int y)
{
    WINDOW win = new_record(WK_CONTROL, WC_PUSHBUTTON, parent);
    WindowRecord& w = *record(win);
    w.part.control.id = 7;
    w.outer_widget = record(parent)->client_widget;
    Arg args[] = {{const_cast<String>(XmNuserData), as_arg(win)},
                  {const_cast<String>(XmNx), as_arg(x)},
                  {const_cast<String>(XmNy), as_arg(y)}};
    // No size is given, so Motif works it out from the label.
    w.main_widget =
        XmCreatePushButton(w.outer_widget, const_cast<String>("button"), args, XtNumber(args));
    // A button has no separate client area, so both fields name the same widget.
    w.client_widget = w.main_widget;
    zebxi_set_event_handlers(win);
    XtManageChild(w.main_widget);
    if (!run_until([&] { return viewable(display_, XtWindow(w.main_widget)); }))
        throw std::runtime_error("the button did not come up");
    return win;
}

// Changes both the flag in the record and the sensitivity that Xt goes by, so that the two agree.
void InputScene::disable(WINDOW win)
{
    record(win)->enabled = 0;
    XtSetSensitive(record(win)->main_widget, False);
}

void InputScene::step()
{
    // XtAppPending does not block and gives 0 once nothing waits, so a step drains what is there
    // and returns.
    while (const XtInputMask pending = XtAppPending(app_)) {
        // Timers and other sources go straight to Xt. X events are fetched by hand below, because
        // zebx_preDispatch_event_process has to see each one before it is dispatched.
        if ((pending & XtIMXEvent) == 0) {
            XtAppProcessEvent(app_, pending);
            continue;
        }
        XEvent event;
        XtAppNextEvent(app_, &event);
        zebx_preDispatch_event_process(&event);
        XtDispatchEvent(&event);
    }
}

bool InputScene::run_until(const std::function<bool()>& condition,
                           std::chrono::milliseconds deadline)
{
    return wait_for(
        [&] {
            // Stepping before the check lets the condition see the effect of events that are
            // already waiting.
            step();
            return condition();
        },
        deadline);
}

void InputScene::run_for(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    // The deadline is twice the time asked for, so the clock test normally ends the wait: 50 ms
    // runs under a limit of 100 ms.
    run_until([&] { return std::chrono::steady_clock::now() >= end; }, time * 2);
}

Point InputScene::on_screen(WINDOW win, int x, int y) const
{
    // Measured on the harness's connection, the one that also moves the pointer. An origin of (14,
    // 34) and the point (50, 40) give (64, 74).
    const Geometry g = root_geometry(input(), XtWindow(record(win)->client_widget));
    return {g.x + x, g.y + y};
}

void InputScene::move_to(WINDOW win, int x, int y) const
{
    const Point p = on_screen(win, x, y);
    move_pointer(input(), DefaultScreen(input()), p.x, p.y);
}

std::vector<EVENT> InputScene::of(WINDOW win, int type) const
{
    std::vector<EVENT> found;
    for (const Received& r : events) {
        // A negative type matches all events of the window.
        if (r.win == win && (type < 0 || r.event.type == type))
            found.push_back(r.event);
    }
    return found;
}

long numlock_modifier(Display* display)
{
    XModifierKeymap* map = XGetModifierMapping(display);
    const KeyCode numlock = XKeysymToKeycode(display, XK_Num_Lock);
    long mask = 0;
    // Without a NumLock key the keycode is 0, which also fills the unused slots of the map. The
    // loop is skipped then, or an empty slot would pass for NumLock.
    for (int modifier = 0; modifier < 8 && numlock != 0; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            // The map has eight rows of max_keypermod keycodes. With 4 per row, NumLock in entries
            // 16 to 19 belongs to modifier 4, so the mask is 1 << 4 = 16, which is Mod2Mask.
            if (map->modifiermap[modifier * map->max_keypermod + k] == numlock)
                mask = 1L << modifier;
        }
    }
    XFreeModifiermap(map);
    return mask;
}

}  // namespace zeb::test

// Xt and Motif keep some of what a display and its widgets allocate after both are gone.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    // LeakSanitizer calls this function by name and ignores leaks whose stack contains one of the
    // listed functions.
    return "leak:XtMalloc\nleak:XtCalloc\nleak:XtRealloc\n";
}
