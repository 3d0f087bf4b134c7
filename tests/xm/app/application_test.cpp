// Whole applications on a private server: start-up from the application's own UID file,
// windows that come and go through the window manager, keys and the mouse through real input,
// and the ways a process ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include "tests/support/gui/app_process.h"
#include "tests/support/gui/xserver.h"
#include "tests/xm/dialog/box_app.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/errmsg.h"
#include "zeb/qel.h"
#include "zeb/win.h"
#include "zeb/window.h"

// Motif, Mrm and Xt keep class and display data for the life of the process.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libXm.so\nleak:libMrm.so\nleak:libXt.so\nleak:libX11.so\nleak:libXmu.so\n"
           "leak:libICE.so\nleak:libSM.so\n";
}

namespace {

using namespace std::chrono_literals;

using zeb::test::AppProcess;
using zeb::test::report_line;
using zeb::test::XServer;

const std::string kUidFile = ZEB_TEST_UID;
constexpr MSG_ID kBadValue = 0x01250001;
constexpr long kEveryEvent = (1L << (E_USER + 1)) - 1;
constexpr RECT kPlace{40, 40, 240, 340};  // top, left, bottom, right: 300 by 200

WINDOW task_window = nullptr;

const char* event_name(int type)
{
    static constexpr const char* kNames[] = {"create",  "destroy", "focus",   "size",    "update",
                                             "close",   "down",    "up",      "move",    "dbl",
                                             "char",    "vscroll", "hscroll", "command", "font",
                                             "control", "timer",   "quit",    "help",    "user"};
    return type >= 0 && type < static_cast<int>(std::size(kNames)) ? kNames[type] : "other";
}

// One line per event that the scenarios look at: "<who> <event>" and what it carries.
void report(const char* who, const EVENT* event)
{
    std::string line = std::string(who) + " " + event_name(event->type);
    switch (event->type) {
        case E_FOCUS:
            line += " " + std::to_string(event->v.focus.active);
            break;
        case E_MOUSE_DOWN:
        case E_MOUSE_UP:
        case E_MOUSE_MOVE:
        case E_MOUSE_DBL:
            line += " " + std::to_string(event->v.mouse.where.h) + " " +
                    std::to_string(event->v.mouse.where.v) + " " +
                    std::to_string(event->v.mouse.button);
            break;
        case E_CHAR:
            line += " " + std::to_string(event->v.chr.ch);
            break;
        case E_UPDATE:
            return;
        default:
            break;
    }
    report_line(line);
}

// Every scenario's document window: closing it ends the application.
long document(WINDOW, EVENT* event)
{
    report("doc", event);
    if (event->type == E_CLOSE)
        zebk_vobj_destroy(task_window);
    return 0;
}

WINDOW open_document(const char* title)
{
    return zebk_win_create(W_DOC, &kPlace, title, 0, task_window,
                           WIN_FLAG_CLOSE | WIN_FLAG_RESIZE | WIN_FLAG_NO_MENUBAR, kEveryEvent,
                           document, nullptr);
}

// The fatal box writes its text to standard output first; the test reads it with standard
// error.
void run_application(EVENT_HANDLER task, const std::string& uid_file = kUidFile)
{
    dup2(STDERR_FILENO, STDOUT_FILENO);
    static std::string uid;
    uid = uid_file;
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(uid.c_str()));
    static char program[] = "/usr/bin/zebapp";
    static char* argv[] = {program, nullptr};
    static const APP_CONFIG config{1, 0, "Zebapp", "Zebapp", "Tasks"};
    zebk_app_create(1, argv, nullptr, task, &config);
}

// The line's place among those reported, or -1.
long index_of(AppProcess& app, const std::string& line)
{
    const auto& lines = app.lines();
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : found - lines.begin();
}

// The lines from the first one equal to the text on, leaving out pointer motion.
std::vector<std::string> lines_from(AppProcess& app, const std::string& first)
{
    std::vector<std::string> out;
    const long start = index_of(app, first);
    if (start < 0)
        return out;
    const auto& lines = app.lines();
    for (std::size_t i = static_cast<std::size_t>(start); i < lines.size(); ++i) {
        if (lines[i].find(" move ") == std::string::npos)
            out.push_back(lines[i]);
    }
    return out;
}

// The shell window of the document, whose title follows the application's.
Window client_named(XServer& server, const std::string& document)
{
    std::vector<Window> found;
    zeb::test::wait_for([&] {
        found = zeb::test::windows_named(server.display(), "Zebapp - " + document);
        return !found.empty();
    });
    return found.empty() ? 0 : found.front();
}

// What the window manager sends when the user closes the window from its frame.
void close_from_frame(XServer& server, Window client)
{
    Display* display = server.display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, client, False, NoEventMask, &event);
    XFlush(display);
}

void expect_clean_end(AppProcess& app)
{
    EXPECT_EQ(app.wait_exit(), 0);
    EXPECT_EQ(app.errors(), "");
}

long lifecycle_task(WINDOW task, EVENT* event)
{
    task_window = task;
    report("task", event);
    if (event->type == E_CREATE)
        open_document("Closing");
    return 0;
}

TEST(Application, WindowsAreCreatedBeforeSizedClosedByTheWindowManagerAndEndWithTheTask)
{
    XServer server;
    AppProcess app([] { run_application(lifecycle_task); });
    ASSERT_TRUE(app.expect("doc size")) << app.errors();
    for (const char* who : {"task", "doc"}) {
        const long created = index_of(app, std::string(who) + " create");
        const long sized = index_of(app, std::string(who) + " size");
        EXPECT_GE(created, 0) << who;
        EXPECT_LT(created, sized) << who;
    }
    EXPECT_LT(index_of(app, "task create"), index_of(app, "doc create"));

    const Window client = client_named(server, "Closing");
    ASSERT_NE(client, 0u);
    close_from_frame(server, client);
    EXPECT_TRUE(app.expect("doc close"));
    expect_clean_end(app);
}

long never_called(WINDOW, EVENT*)
{
    report_line("task started");
    return 0;
}

TEST(Application, AMissingUidFileEndsStartUpAsAFailure)
{
    XServer server;
    AppProcess app([] { run_application(never_called, kUidFile + ".missing"); });
    EXPECT_EQ(app.wait_exit(), 1);
    EXPECT_NE(app.errors().find("0x01530006"), std::string::npos) << app.errors();
    EXPECT_EQ(index_of(app, "task started"), -1);
}

long failing_task(WINDOW, EVENT* event)
{
    if (event->type != E_CREATE)
        return 0;
    zeb::test::report_boxes();
    zebv_errmsg_dispatch(nullptr, SEV_FATAL, kBadValue, __FILE__, __LINE__);
    report_line("survived");
    return 0;
}

TEST(Application, AFatalMessageAfterStartUpWaitsInItsBoxAndEndsAsAFailure)
{
    XServer server;
    AppProcess app([] { run_application(failing_task); });
    zeb::test::BoxReports boxes(app);
    const auto box = boxes.next();
    ASSERT_TRUE(box.has_value()) << app.errors();
    EXPECT_NE(box->text.find("Bad value"), std::string::npos) << box->text;
    EXPECT_FALSE(app.wait_exit(100ms).has_value());
    zeb::test::move_pointer(server.display(), 0, box->ok.x, box->ok.y);
    zeb::test::click(server.display(), Button1);
    EXPECT_EQ(app.wait_exit(), 1);
    EXPECT_EQ(index_of(app, "survived"), -1);
    EXPECT_EQ(app.errors().rfind("\nfatal: FATAL ERROR: Bad value\n", 0), 0u) << app.errors();
}

int key_hook(XEvent* key_event, int* character, short*, short*)
{
    char bytes[8];
    KeySym keysym = NoSymbol;
    const int count =
        XLookupString(&key_event->xkey, bytes, static_cast<int>(sizeof bytes), &keysym, nullptr);
    if (count != 1)
        return 0;
    *character = static_cast<unsigned char>(bytes[0]);
    report_line("hook " + std::to_string(*character));
    return 1;
}

long application_wide(QEL qel, EVENT* event)
{
    if (event->type != E_CHAR)
        return 0;
    report("app-qel", event);
    return zebv_qel_call_next(nullptr, qel, event);
}

long window_own(QEL qel, EVENT* event)
{
    if (event->type != E_CHAR)
        return 0;
    report("win-qel", event);
    return zebv_qel_call_next(nullptr, qel, event);
}

long keys_task(WINDOW task, EVENT* event)
{
    task_window = task;
    if (event->type != E_CREATE)
        return 0;
    auto* screen = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WINDOW));
    zebv_qel_create(screen, nullptr, QEL_AT_FRONT, application_wide, EVENT_MASK_BIT(E_CHAR),
                    "everywhere", 0);
    zebv_qel_create(open_document("Keys"), nullptr, QEL_AT_FRONT, window_own,
                    EVENT_MASK_BIT(E_CHAR), "own", 0);
    return 0;
}

// Where the client area's origin lies on the screen: the client area is the innermost window
// near the shell's top left corner.
zeb::test::Geometry client_area(XServer& server, Window shell)
{
    Display* display = server.display();
    const zeb::test::Geometry g = zeb::test::root_geometry(display, shell);
    Window inner = shell;
    for (Window below = shell; below != None;) {
        inner = below;
        int x = 0;
        int y = 0;
        const zeb::test::Geometry at = zeb::test::root_geometry(display, inner);
        XTranslateCoordinates(display, inner, inner, g.x + 20 - at.x, g.y + 20 - at.y, &x, &y,
                              &below);
    }
    return zeb::test::root_geometry(display, inner);
}

// The client area once it is shown at its full size.
bool shown_client_area(XServer& server, Window shell, zeb::test::Geometry& area)
{
    return zeb::test::wait_for([&] {
        area = client_area(server, shell);
        return area.width == kPlace.right - kPlace.left &&
               area.height == kPlace.bottom - kPlace.top;
    });
}

// Whether the server's keyboard focus lies in the window or below it. The application hears of
// the click that focuses it before the window manager has handed it the server's focus, and a
// key typed in between goes elsewhere.
bool holds_input_focus(XServer& server, Window window)
{
    Display* display = server.display();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    while (focus != None && focus != PointerRoot) {
        if (focus == window)
            return true;
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, focus, &root, &parent, &children, &count) == 0)
            return false;
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            return false;
        focus = parent;
    }
    return false;
}

void click_at(XServer& server, int x, int y, unsigned int button = Button1)
{
    zeb::test::move_pointer(server.display(), 0, x, y);
    zeb::test::click(server.display(), button);
}

TEST(Application, AKeyPassesTheHookTheApplicationWideObjectTheWindowsObjectAndItsHandler)
{
    XServer server;
    AppProcess app([] {
        zebk_vobj_set_attr(nullptr, ATTR_KEY_HOOK, reinterpret_cast<long>(&key_hook));
        run_application(keys_task);
    });
    const Window client = client_named(server, "Keys");
    ASSERT_NE(client, 0u) << app.errors();
    zeb::test::Geometry area{};
    ASSERT_TRUE(shown_client_area(server, client, area)) << app.errors();
    click_at(server, area.x + area.width / 2, area.y + area.height / 2);
    ASSERT_TRUE(app.expect("doc focus 1")) << app.errors();
    ASSERT_TRUE(zeb::test::wait_for([&] { return holds_input_focus(server, client); }));

    zeb::test::type_key(server.display(), XK_a);
    ASSERT_TRUE(app.expect("doc char 97"));
    const std::vector<std::string> expected = {"hook 97", "app-qel char 97", "win-qel char 97",
                                               "doc char 97"};
    const auto seen = lines_from(app, "hook 97");
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + std::min(seen.size(), 4ul)),
              expected);

    close_from_frame(server, client);
    expect_clean_end(app);
}

// A disabled child in the middle of the document's client area.
constexpr RECT kChildPlace{120, 150, 180, 250};

long child_window(WINDOW, EVENT* event)
{
    report("child", event);
    return 0;
}

long mouse_task(WINDOW task, EVENT* event)
{
    task_window = task;
    if (event->type == E_CREATE)
        zebk_win_create(W_NO_BORDER, &kChildPlace, "", 0, open_document("Mouse"), WIN_FLAG_DISABLED,
                        kEveryEvent, child_window, nullptr);
    return 0;
}

TEST(Application, MouseDoubleClicksAnUnknownButtonAndClicksOnADisabledChild)
{
    XServer server;
    AppProcess app([] { run_application(mouse_task); });
    const Window client = client_named(server, "Mouse");
    ASSERT_NE(client, 0u) << app.errors();
    zeb::test::Geometry area{};
    ASSERT_TRUE(shown_client_area(server, client, area)) << app.errors();
    const int left = area.x;
    const int top = area.y;
    // An unfocused window's press is held back by the window manager until it has focused the
    // window, which can part two quick clicks by more than a double click's time: focus first,
    // far enough away not to pair with what follows.
    click_at(server, left + 10, top + 10);
    ASSERT_TRUE(app.expect("doc up 10 10 0")) << testing::PrintToString(app.lines());
    ASSERT_TRUE(zeb::test::wait_for([&] { return holds_input_focus(server, client); }));

    // Two clicks at once are a double click.
    zeb::test::move_pointer(server.display(), 0, left + 40, top + 30);
    zeb::test::click(server.display(), Button1);
    zeb::test::click(server.display(), Button1);
    ASSERT_TRUE(app.expect("doc dbl 40 30 0")) << testing::PrintToString(app.lines());
    const std::vector<std::string> double_click = {"doc down 40 30 0", "doc up 40 30 0",
                                                   "doc dbl 40 30 0"};
    auto seen = lines_from(app, "doc down 40 30 0");
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + std::min(seen.size(), 3ul)),
              double_click);

    // Button 8 is no toolkit button: nothing comes before the right click that follows.
    zeb::test::click(server.display(), 8);
    zeb::test::click(server.display(), Button3);
    ASSERT_TRUE(app.expect("doc up 40 30 1"));
    seen = lines_from(app, "doc dbl 40 30 0");
    const std::vector<std::string> after_double = {"doc dbl 40 30 0", "doc up 40 30 0",
                                                   "doc down 40 30 1", "doc up 40 30 1"};
    EXPECT_EQ(seen, after_double);

    // The disabled child's click goes to the document, in the document's coordinates.
    click_at(server, left + 200, top + 150);
    EXPECT_TRUE(app.expect("doc up 200 150 0"));
    EXPECT_EQ(index_of(app, "doc down 200 150 0") + 1, index_of(app, "doc up 200 150 0"));
    for (const std::string& line : app.lines())
        EXPECT_NE(line.rfind("child down", 0), 0u) << line;

    close_from_frame(server, client);
    expect_clean_end(app);
}

}  // namespace
