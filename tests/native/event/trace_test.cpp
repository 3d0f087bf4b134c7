// The event trace: its lines for a table of toolkit and X events, and the words that switch
// it on. Every case runs in a process of its own, so the environment is read afresh.
#include "native/event/trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "core/window/record.h"
#include "tests/native/event/xt_shell.h"
#include "tests/support/window_records.h"

namespace {

// Runs the call and returns what it wrote to standard output. The flush pushes out text still held
// in the stdio buffer before the capture is read. An empty result means the tracer printed
// nothing, which the filter cases rely on.
std::string traced(const std::function<void()>& call)
{
    testing::internal::CaptureStdout();
    call();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Keeps the low 32 bits only, the way the trace prints ids and pointers. The timer row below shows
// the effect: 0x1234567890 comes out as 0x34567890.
std::string hex(unsigned long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(value & 0xFFFFFFFFu));
    return text;
}

// Toolkit events.

struct ToolkitCase {
    EVENT event;
    const char* shown;  // what follows the text edit's title and type word
};

// Starts from a zeroed event, so a field that fill does not set reads as 0 or FALSE; E_FOCUS
// without a fill is therefore "off". The test of fill is needed because calling an empty
// std::function throws.
EVENT toolkit_event(int type, const std::function<void(EVENT&)>& fill = {})
{
    EVENT e{};
    e.type = type;
    if (fill)
        fill(e);
    return e;
}

TEST(ToolkitTrace, EachEventShowsItsPayload)
{
    // A text edit is traced without asking the window system for its title.
    WINDOW edit = zeb::test::make_window(WK_CHILD | WK_TEXTEDIT, W_NO_BORDER);
    // Used only as the object of the second help event.
    WINDOW doc = zeb::test::make_window(WK_TOPLEVEL, W_DOC);
    int anchor = 0;
    // The expected texts are compared exactly, spaces included. An event with no payload still
    // ends in the space after its type word, as in "<E_CREATE> ".
    const ToolkitCase cases[] = {
        {toolkit_event(E_CREATE), "<E_CREATE> "},
        {toolkit_event(E_FOCUS, [](EVENT& e) { e.v.focus.active = TRUE; }), "<E_FOCUS>  on"},
        {toolkit_event(E_FOCUS), "<E_FOCUS>  off"},
        {toolkit_event(E_SIZE,
                       [](EVENT& e) {
                           e.v.size.width = 640;
                           e.v.size.height = 480;
                       }),
         "<E_SIZE>  640x480"},
        {toolkit_event(E_UPDATE,
                       [](EVENT& e) {
                           // The vertical coordinate comes first in RECT: top 2, left 1, bottom
                           // 42, right 31. The trace shows left,top and then width by height, so
                           // 31 - 1 = 30 and 42 - 2 = 40 give "1,2  30x40".
                           e.v.update.rect = RECT{2, 1, 42, 31};
                       }),
         "<E_UPDATE>  1,2  30x40"},
        {toolkit_event(E_MOUSE_DOWN,
                       [](EVENT& e) {
                           // POINT is vertical first as well, so {20, 10} is shown as 10,20.
                           e.v.mouse.where = POINT{20, 10};
                           e.v.mouse.shift = TRUE;
                           e.v.mouse.control = TRUE;
                           e.v.mouse.button = MOUSE_BUTTON_RIGHT;
                       }),
         "<E_MOUSE_DOWN>  at: 10,20  shift control button 1"},
        {toolkit_event(E_CHAR,
                       [](EVENT& e) {
                           e.v.chr.ch = 'A';
                           e.v.chr.shift = TRUE;
                       }),
         "<E_CHAR>  char 0x41 shift"},
        {toolkit_event(E_VSCROLL,
                       [](EVENT& e) {
                           e.v.scroll.what = SCROLL_THUMB;
                           e.v.scroll.pos = 12;
                       }),
         "<E_VSCROLL>  thumb: 12"},
        {toolkit_event(E_HSCROLL, [](EVENT& e) { e.v.scroll.what = 9; }), "<E_HSCROLL>  what?? 9"},
        {toolkit_event(E_COMMAND,
                       [](EVENT& e) {
                           e.v.cmd.tag = 101;
                           e.v.cmd.shift = 1;
                           // The value 4 still prints "control", so the trace tests for non-zero
                           // and not for 1.
                           e.v.cmd.control = 4;
                       }),
         "<E_COMMAND>  tag: 101  shift control"},
        {toolkit_event(E_FONT), "<E_FONT> "},
        {toolkit_event(E_CONTROL,
                       [](EVENT& e) {
                           e.v.ctl.id = 3;
                           e.v.ctl.ctl.ctl_type = WC_EDIT;
                           // With focus_change set, gaining is shown as Yes or No. The list edit
                           // in the next row leaves it FALSE, so gaining has no meaning there and
                           // is shown as N/A.
                           e.v.ctl.ctl.ctl_data.edit.focus_change = TRUE;
                           e.v.ctl.ctl.ctl_data.edit.gaining = TRUE;
                       }),
         "<E_CONTROL>  id 3  [EDIT] focus ev? Yes  gaining? Yes"},
        {toolkit_event(E_CONTROL,
                       [](EVENT& e) {
                           e.v.ctl.id = 3;
                           e.v.ctl.ctl.ctl_type = WC_LISTEDIT;
                       }),
         "<E_CONTROL>  id 3  [LISTEDIT] focus ev? No  gaining? N/A"},
        {toolkit_event(E_CONTROL,
                       [](EVENT& e) {
                           e.v.ctl.id = 4;
                           e.v.ctl.ctl.ctl_type = WC_LBOX;
                           e.v.ctl.ctl.ctl_data.lbox.dbl_click = TRUE;
                       }),
         "<E_CONTROL>  id 4  [LBOX] double click? Yes"},
        {toolkit_event(E_CONTROL,
                       [](EVENT& e) {
                           e.v.ctl.id = 5;
                           e.v.ctl.ctl.ctl_type = WC_HSCROLL;
                           e.v.ctl.ctl.ctl_data.scroll.what = SCROLL_LINE_DOWN;
                       }),
         "<E_CONTROL>  id 5  [HSCROLL]  line down"},
        {toolkit_event(E_CONTROL,
                       [](EVENT& e) {
                           e.v.ctl.id = 6;
                           // W_PIXMAP is not a control type the trace has a name for, so its
                           // number is shown in hex instead.
                           e.v.ctl.ctl.ctl_type = W_PIXMAP;
                       }),
         "<E_CONTROL>  id 6  [ TYPE_0x8] "},
        {toolkit_event(E_TIMER, [](EVENT& e) { e.v.timer.id = 0x1234567890L; }),
         "<E_TIMER> id 0x34567890"},
        {toolkit_event(E_QUIT, [](EVENT& e) { e.v.quit.query = TRUE; }), "<E_QUIT>  query only"},
        {toolkit_event(E_QUIT), "<E_QUIT>  not query"},
        {toolkit_event(E_HELP, [](EVENT& e) { e.v.help.topic = 77; }), "<E_HELP> HELP_TID: 77"},
        {toolkit_event(E_HELP,
                       [&](EVENT& e) {
                           // With an object set, the help line shows that window's type and the
                           // menu tag; without one, as in the row before, it shows the topic
                           // number.
                           e.v.help.obj = doc;
                           e.v.help.tag = 3;
                       }),
         "<E_HELP>  [DOC] MENU_TAG: 3"},
        {toolkit_event(E_USER,
                       [&](EVENT& e) {
                           e.v.user.id = 0x10;
                           // The address is known only at run time, so this row has a null text
                           // and the loop builds the expected line.
                           e.v.user.ptr = &anchor;
                       }),
         nullptr},
        {toolkit_event(33), "<E_E_0x21> "},
    };
    // The last row's type, 33, has no name and is shown in hex as E_0x21. A null text selects the
    // E_USER line built from the address of anchor.
    for (const ToolkitCase& c : cases) {
        const std::string expected =
            c.shown != nullptr
                ? c.shown
                : "<E_USER> id 0x10, ptr " + hex(reinterpret_cast<std::uintptr_t>(&anchor));
        // The quoted "<WC_TEXTEDIT>" stands where a title would be, and [TE] is the window's type
        // word. Both are the same for each row, so only the rest varies.
        EXPECT_EQ(traced([&] { zeb::zebx_dbg_ZEBevent(edit, &c.event, "ZEB"); }),
                  "ZEB EVENT:    \"<WC_TEXTEDIT>\" [TE] " + expected + "\n");
    }
}

// "ZEB" by itself leaves mouse moves out, and adding the word "all" or "ALL" lets them through.
// Null in place of the words prints nothing. MOUSE_BUTTON_NONE is shown as button -1.
TEST(ToolkitTrace, MouseMovesNeedAllOrAll)
{
    WINDOW edit = zeb::test::make_window(WK_CHILD | WK_TEXTEDIT, W_NO_BORDER);
    const EVENT move =
        toolkit_event(E_MOUSE_MOVE, [](EVENT& e) { e.v.mouse.button = MOUSE_BUTTON_NONE; });
    EXPECT_EQ(traced([&] { zeb::zebx_dbg_ZEBevent(edit, &move, "ZEB"); }), "");
    const std::string line =
        "ZEB EVENT:    \"<WC_TEXTEDIT>\" [TE] <E_MOUSE_MOVE>  at: 0,0  button -1\n";
    EXPECT_EQ(traced([&] { zeb::zebx_dbg_ZEBevent(edit, &move, "ZEB all"); }), line);
    EXPECT_EQ(traced([&] { zeb::zebx_dbg_ZEBevent(edit, &move, "ZEB ALL"); }), line);
    EXPECT_EQ(traced([&] { zeb::zebx_dbg_ZEBevent(edit, &move, nullptr); }), "");
}

TEST(ToolkitTrace, AnEmptyVariableTracesToolkitEventsOnceTheFirstXEventIsSeen)
{
    // Must be set before the first trace call, because the trace reads the variable itself.
    setenv("ZEB_TRACE_EVENTS", "", 1);
    WINDOW edit = zeb::test::make_window(WK_CHILD | WK_TEXTEDIT, W_NO_BORDER);
    const EVENT create = toolkit_event(E_CREATE);
    // The same create event is traced twice with opposite results. Nothing is printed until an X
    // event has gone through zebx_dump_xevent, so a toolkit event that comes earlier is not shown.
    EXPECT_EQ(traced([&] { zeb::zebx_dump_ZEBevent(edit, &create); }), "");

    XEvent property{};
    property.type = PropertyNotify;
    // The property event turns tracing on but prints no line of its own, since these settings
    // cover toolkit events only.
    EXPECT_EQ(traced([&] { zeb::zebx_dump_xevent("Dispatch", &property); }), "");
    EXPECT_EQ(traced([&] { zeb::zebx_dump_ZEBevent(edit, &create); }),
              "ZEB EVENT:    \"<WC_TEXTEDIT>\" [TE] <E_CREATE> \n");
}

// X events.

class XTrace : public zeb::test::XtShell {
protected:
    // The structures in the XEvent union used here share their leading fields, so setting them
    // through xany serves each type. The rest is zero, and callers fill in the details afterwards.
    XEvent on(Window window, int type)
    {
        XEvent e{};
        e.xany.type = type;
        e.xany.display = display;
        e.xany.window = window;
        return e;
    }
    // The keycode is looked up on the display because it depends on the server's keyboard map.
    // State carries the modifiers, and 0 means none.
    XEvent key(int type, unsigned int state)
    {
        XEvent e = on(plain(), type);
        e.xkey.state = state;
        e.xkey.keycode = XKeysymToKeycode(display, XK_a);
        return e;
    }
    // Creates a bare X window on first use and returns the same one afterwards, so the event and
    // the expected text agree on its id. No widget belongs to it, which is why the trace shows
    // "xwin" where the shell gets "widg".
    Window plain()
    {
        if (plain_ == None)
            plain_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 4, 4, 0, 0, 0);
        return plain_;
    }
    std::string keycode() const { return std::to_string(XKeysymToKeycode(display, XK_a)); }

private:
    Window plain_ = None;
};

TEST_F(XTrace, EachEventShowsItsDetails)
{
    struct Case {
        XEvent event;
        std::string shown;
    };
    const std::string x = " xwin: " + hex(plain());
    // In the first row Shift turns the keysym of the "a" key into 41, an upper-case A. Without a
    // modifier the same key gives 61, as the key release in the last case shows.
    const Case cases[] = {
        {key(KeyPress, ShiftMask | ControlMask),
         "<KeyPress>Shift_Ctrl_ keycode " + keycode() + "   keysym 41 (A) " + x},
        {[&] {
             XEvent e = on(plain(), ButtonPress);
             // State holds what was already down, shown as Meta_Btn1_, with Mod1 named Meta. The
             // button that caused the event is separate and follows as "btn 3".
             e.xbutton.state = Button1Mask | Mod1Mask;
             e.xbutton.button = 3;
             return e;
         }(),
         "<ButtonPress>Meta_Btn1_ btn 3" + x},
        {[&] {
             XEvent e = on(plain(), MotionNotify);
             e.xmotion.x = 10;
             e.xmotion.y = 20;
             return e;
         }(),
         "<MotionNotify> 10,20" + x},
        {[&] {
             XEvent e = on(plain(), EnterNotify);
             // The mode is left at zero, which is NotifyNormal and is not printed, so nothing
             // follows "Ancestor_". The focus row below sets NotifyGrab and shows both parts.
             e.xcrossing.detail = NotifyAncestor;
             e.xcrossing.x = 5;
             e.xcrossing.y = 6;
             e.xcrossing.focus = True;
             return e;
         }(),
         "<EnterNotify> Ancestor_ 5,6 focus 1" + x},
        {[&] {
             XEvent e = on(plain(), FocusOut);
             e.xfocus.detail = NotifyNonlinear;
             e.xfocus.mode = NotifyGrab;
             return e;
         }(),
         "<FocusOut> Nonlinear_Grab" + x},
        {[&] {
             XEvent e = on(plain(), Expose);
             e.xexpose.x = 1;
             e.xexpose.y = 2;
             e.xexpose.width = 30;
             e.xexpose.height = 40;
             return e;
         }(),
         "<Expose> x,y: 1,2  30x40" + x},
        {[&] {
             XEvent e = on(plain(), VisibilityNotify);
             e.xvisibility.state = VisibilityFullyObscured;
             return e;
         }(),
         "<VisibilityNotify> state 2" + x},
        {[&] {
             XEvent e = on(plain(), ConfigureNotify);
             e.xconfigure.x = 3;
             e.xconfigure.y = 4;
             e.xconfigure.width = 50;
             e.xconfigure.height = 60;
             return e;
         }(),
         "<ConfigureNotify> x,y: 3,4  50x60" + x},
        {[&] {
             XEvent e = on(plain(), ClientMessage);
             // Marks the event as sent by a client, which adds "<send>" after the type.
             e.xany.send_event = True;
             return e;
         }(),
         "<ClientMessage><send>" + x},
        {on(plain(), PropertyNotify), "<PropertyNotify>" + x},
        {on(plain(), GenericEvent), "<0x23>" + x},
        {on(XtWindow(shell), MapNotify),
         "<MapNotify> widg: " + hex(reinterpret_cast<std::uintptr_t>(shell)) + "(\"zebtest\")"},
    };
    // The last two rows cover the fallbacks: GenericEvent has no name in the trace and is shown as
    // 0x23, and the shell's window is shown as its widget's address and name.
    for (const Case& c : cases) {
        // The rows are const, so each is copied before its address is handed over.
        XEvent event = c.event;
        EXPECT_EQ(traced([&] { zeb::zebx_dbg_xevent("Dispatch", &event, "X11 ALL"); }),
                  "ZEB Dispatch: " + c.shown + "\n");
    }
}

// TYPE adds the widget's class, or "Non-widget" for a window Xt does not know. Labels are padded
// on the left to eight characters: "Discard" has seven and gains a space, "DoUpdate" has eight and
// does not.
TEST_F(XTrace, TypeAddsTheWidgetClassAndLabelsAreRightAligned)
{
    XEvent map = on(XtWindow(shell), MapNotify);
    XEvent other = on(plain(), MapNotify);
    EXPECT_EQ(traced([&] { zeb::zebx_dbg_xevent("Discard", &map, "X11 TYPE"); }),
              "ZEB  Discard: <MapNotify>  ApplicationShell  widg: " +
                  hex(reinterpret_cast<std::uintptr_t>(shell)) + "(\"zebtest\")\n");
    EXPECT_EQ(traced([&] { zeb::zebx_dbg_xevent("DoUpdate", &other, "X11 TYPE"); }),
              "ZEB DoUpdate: <MapNotify>  Non-widget  xwin: " + hex(plain()) + "\n");
}

TEST_F(XTrace, X11AloneLeavesOutKeyReleasesAndMotion)
{
    // Set before the first trace call of the case, so that the environment's choice is in force
    // for the dumps below.
    setenv("ZEB_TRACE_EVENTS", "X11", 1);
    XEvent press = key(KeyPress, 0);
    XEvent release = key(KeyRelease, 0);
    XEvent motion = on(plain(), MotionNotify);
    EXPECT_NE(traced([&] { zeb::zebx_dump_xevent("Dispatch", &press); }), "");
    EXPECT_EQ(traced([&] { zeb::zebx_dump_xevent("Dispatch", &release); }), "");
    EXPECT_EQ(traced([&] { zeb::zebx_dump_xevent("Dispatch", &motion); }), "");
    // The words passed to zebx_dbg_xevent replace the environment's setting for this one call, so
    // the release is printed here although the dump just above left it out.
    EXPECT_NE(traced([&] { zeb::zebx_dbg_xevent("Dispatch", &release, "X11 ALL"); }), "");
    // The environment's bits are back after a debugging call.
    EXPECT_EQ(traced([&] { zeb::zebx_dump_xevent("Dispatch", &release); }), "");
}

TEST_F(XTrace, X11AndAllTraceEveryXEvent)
{
    // The words may be separated by a comma and come in either order.
    setenv("ZEB_TRACE_EVENTS", "ALL,X11", 1);
    XEvent release = key(KeyRelease, 0);
    XEvent no_expose = on(plain(), NoExpose);
    EXPECT_EQ(traced([&] { zeb::zebx_dump_xevent("Dispatch", &release); }),
              "ZEB Dispatch: <KeyRelease> keycode " + keycode() +
                  "   keysym 61 (a)  xwin: " + hex(plain()) + "\n");
    EXPECT_NE(traced([&] { zeb::zebx_dump_xevent("Dispatch", &no_expose); }), "");
    // Null words print nothing, even though the environment asks for every X event.
    EXPECT_EQ(traced([&] { zeb::zebx_dbg_xevent("Dispatch", &release, nullptr); }), "");
}

}  // namespace
