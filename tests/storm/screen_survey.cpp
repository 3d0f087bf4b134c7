/*
 * Looks at the test display from outside as a list of top-level windows, and acts on it with keys,
 * clicks and close requests. survey builds the list, topmost_to_answer picks one entry, and
 * close_all_but repeats the two, answering one window a round. The list is taken afresh each
 * round, because an answer may open, close or restack windows. The entry picked is a pointer into
 * that list and is good only as long as the list is.
 */
#include "tests/storm/screen_survey.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "tests/support/gui/xserver.h"

namespace zeb::test {
namespace {

bool has_property(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Reads at most one 32-bit unit and deletes nothing. A property that does not exist still
    // gives Success, with the type None, so both are checked below.
    const int status = XGetWindowProperty(display, window, property, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data);
    if (data != nullptr)
        XFree(data);
    return status == Success && type != None;
}

// The window with WM_STATE at or below the frame: the client a window manager reparented.
Window client_in(Display* display, Window window, Atom wm_state, int depth = 0)
{
    if (has_property(display, window, wm_state))
        return window;
    // The frame is depth 0, so windows down to four levels below it are tested, and those at the
    // fourth are not searched further.
    if (depth > 3)
        return None;
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = client_in(display, children[i], wm_state, depth + 1);
    if (children != nullptr)
        XFree(children);
    return found;
}

// Windows come and go while they are looked at: a window gone between two requests is no
// fault of the program under test.
int ignore_errors(Display*, XErrorEvent*)
{
    return 0;
}

// Xlib's error handler belongs to the whole process and not to one display, so the replacement
// lasts only for a scope.
class IgnoredErrors {
public:
    explicit IgnoredErrors(Display* display) : display_(display)
    {
        // Errors of requests sent earlier arrive now, while the previous handler is still in place
        // to judge them.
        XSync(display_, False);
        previous_ = XSetErrorHandler(ignore_errors);
    }
    ~IgnoredErrors()
    {
        // Waits for the errors of the requests made in this scope; restored too early, the
        // previous handler would receive them.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    IgnoredErrors(const IgnoredErrors&) = delete;
    IgnoredErrors& operator=(const IgnoredErrors&) = delete;

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

}  // namespace

std::vector<ShownWindow> survey(Display* display, int screen)
{
    // Declared first, so every return below restores the handler last.
    const IgnoredErrors ignored(display);
    std::vector<ShownWindow> shown;
    const Atom wm_state = XInternAtom(display, "WM_STATE", False);
    const Window root_window = RootWindow(display, screen);
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root_window, &root, &parent, &children, &count) == 0)
        return shown;
    // XQueryTree lists children from bottom to top, and the result keeps that order, which
    // topmost_to_answer relies on.
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // A window destroyed since the tree was read makes this call return 0 and is passed over.
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable || attributes.c_class != InputOutput)
            continue;
        ShownWindow w{};
        w.frame = children[i];
        w.popup = attributes.override_redirect != False;
        w.client = w.popup ? children[i] : client_in(display, children[i], wm_state);
        if (w.client == None)
            continue;  // the window manager's own
        const Geometry g = root_geometry(display, w.client);
        // One visible row and column are enough to stay listed: at x -50 a width of 50 ends at 0
        // and is skipped, while a width of 51 is kept.
        if (g.x >= WidthOfScreen(ScreenOfDisplay(display, screen)) ||
            g.y >= HeightOfScreen(ScreenOfDisplay(display, screen)) || g.x + g.width <= 0 ||
            g.y + g.height <= 0)
            continue;  // kept off the screen: Motif's drag and drop, the clipboard's owner
        w.x = g.x;
        w.y = g.y;
        w.width = g.width;
        w.height = g.height;
        Window owner = None;
        w.transient = !w.popup && XGetTransientForHint(display, w.client, &owner) != 0;
        w.title = window_name(display, w.client);
        shown.push_back(w);
    }
    if (children != nullptr)
        XFree(children);
    return shown;
}

std::string describe(const std::vector<ShownWindow>& shown)
{
    std::string text;
    for (const ShownWindow& w : shown) {
        text += (w.popup       ? "popup "
                 : w.transient ? "dialog "
                               : "window ") +
                ("\"" + w.title) + "\" at " + std::to_string(w.x) + "," + std::to_string(w.y) +
                " " + std::to_string(w.width) + "x" + std::to_string(w.height) + "\n";
    }
    return text;
}

const ShownWindow* topmost_to_answer(const std::vector<ShownWindow>& shown,
                                     const std::string& title)
{
    // Kind goes before stacking: with a dialog below a plain window, the dialog is returned. The
    // title spares windows and dialogs, but not popups. The plus signs turn the lambdas into
    // function pointers, giving the list one element type.
    for (bool (*kind)(const ShownWindow&) : {+[](const ShownWindow& w) { return w.popup; },
                                             +[](const ShownWindow& w) { return w.transient; },
                                             +[](const ShownWindow&) { return true; }}) {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (kind(*it) && (it->popup || it->title != title))
                return &*it;
        }
    }
    return nullptr;
}

void ask_to_close(Display* display, Window client)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    // The sync below ensures only that the request was processed, not that the window has closed.
    XSendEvent(display, client, False, NoEventMask, &event);
    XSync(display, False);
}

bool close_all_but(Display* display, const std::string& title)
{
    using namespace std::chrono_literals;
    // The fixed seed gives the same sequence of numbers in every run.
    std::minstd_rand random(1);
    for (int round = 0; round < 120; ++round) {
        const std::vector<ShownWindow> shown = survey(display);
        const ShownWindow* top = topmost_to_answer(shown, title);
        if (top == nullptr)
            return true;
        // A dialog gets a different answer by round: Escape when the remainder by 3 is 0, Tab and
        // Return when it is 1, a click when it is 2. One that ignores an answer thus meets another
        // in the next round.
        if (top->popup || (top->transient && round % 3 == 0)) {
            type_key(display, XK_Escape);
        } else if (round % 3 == 1 && top->transient) {
            // From the default button to the next: Discard after Save.
            type_key(display, XK_Tab);
            type_key(display, XK_Return);
        } else if (!top->transient) {
            ask_to_close(display, top->client);
            std::this_thread::sleep_for(300ms);  // for a question to come up
        } else {
            // A question such as "save the changes?" may want an answer other than Cancel;
            // its buttons lie along the bottom.
            const int band = std::max(top->height * 2 / 5, 1);
            move_pointer(display, 0, top->x + static_cast<int>(random() % std::max(top->width, 1)),
                         top->y + top->height - band + static_cast<int>(random() % band));
            click(display, Button1);
        }
        // Gives the program time to react before the next survey.
        std::this_thread::sleep_for(150ms);
    }
    return false;
}

bool save_screenshot(const std::string& display_name, const std::string& path)
{
    const std::string command = "xwd -silent -root -display " + display_name +
                                " | xwdtopnm 2>/dev/null | pnmtopng > '" + path + "' 2>/dev/null";
    // The shell reports the status of the last command in the pipe, so success here is what
    // pnmtopng returned.
    return std::system(command.c_str()) == 0;
}

}  // namespace zeb::test
