/*
 * Runs a private Xvfb, optionally with a window manager, and offers helpers that drive and inspect
 * it through a client connection. The XServer constructor starts the server, reads its display
 * number from a pipe, points DISPLAY at it, connects, and only then starts the window manager and
 * waits for its mark on the root window. The destructor stops both and puts the old DISPLAY back.
 * The input helpers end with a round trip, so the server has processed their requests when they
 * return.
 */
#include "tests/support/gui/xserver.h"

#include <cstdio>
#include <cstdlib>
#include <ranges>
#include <stdexcept>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeb::test {
namespace {

// Starts a program that dies with the test process, its output thrown away.
pid_t spawn(const std::vector<std::string>& argv, int keep_fd = -1)
{
    // Taken before the fork, so that the child can tell whether the test process died before prctl
    // took effect; no death signal would come then, and the child exits by itself.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid > 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // Closes descriptors copied from the test process, so that the program does not hold its
    // connections and pipes open. keep_fd spares the pipe given to Xvfb.
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keep_fd)
            close(fd);
    }
    std::vector<char*> args;
    args.reserve(argv.size());

    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

void kill_and_reap(pid_t& pid)
{
    // Also guards kill itself, where 0 and -1 address whole groups of processes. Resetting pid to
    // -1 makes a second call do nothing.
    if (pid <= 0)
        return;
    kill(pid, SIGKILL);  // mwm survives SIGTERM
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Whether the root window carries the property by which the window manager says it runs.
bool has_root_property(Display* display, int screen, const char* name)
{
    const Atom info = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Only the property's existence counts: for an absent one the call still returns Success, but
    // with type None.
    const int status = XGetWindowProperty(display, RootWindow(display, screen), info, 0, 2, False,
                                          AnyPropertyType, &type, &format, &count, &after, &data);
    if (data != nullptr)
        XFree(data);
    return status == Success && type != None;
}

// WM_NAME in whatever encoding the client chose: Motif titles dialogs in COMPOUND_TEXT.
std::string name_of(Display* display, Window window)
{
    XTextProperty property{};
    if (XGetWMName(display, window, &property) == 0 || property.value == nullptr)
        return {};
    std::string name;
    char** list = nullptr;
    int count = 0;
    // A positive result counts characters that could not be converted, and the list is still
    // usable. Only its first string is taken.
    if (XmbTextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0)
        name = list[0];
    if (list != nullptr)
        XFreeStringList(list);
    XFree(property.value);
    return name;
}

// Walks the tree depth first and collects a window before its descendants. An empty title matches
// nothing, so unnamed windows are not collected.
void find_named(Display* display, Window window, const std::string& title,
                std::vector<Window>& found)
{
    if (!title.empty() && name_of(display, window) == title)
        found.push_back(window);
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return;
    for (unsigned int i = 0; i < count; ++i)
        find_named(display, children[i], title, found);
    if (children != nullptr)
        XFree(children);
}

}  // namespace

XServer::XServer(const ServerOptions& options)
{
    // Copied to a string, because the setenv below may invalidate what getenv returned.
    if (const char* current = std::getenv("DISPLAY")) {
        had_display_ = true;
        saved_display_ = current;
    }
    start_server(options);
    setenv("DISPLAY", name_.c_str(), 1);
    display_ = XOpenDisplay(name_.c_str());
    if (display_ == nullptr)
        throw std::runtime_error("cannot open the test display " + name_);
    if (options.window_manager)
        start_window_manager(options.manager, static_cast<int>(options.screens.size()));
}

XServer::~XServer()
{
    // The connection is closed before the server is killed: Xlib ends the process when it finds
    // its server gone.
    if (display_ != nullptr)
        XCloseDisplay(display_);
    kill_and_reap(window_manager_);
    kill_and_reap(server_);
    if (had_display_)
        setenv("DISPLAY", saved_display_.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

void XServer::start_server(const ServerOptions& options)
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> argv{"Xvfb",     "-displayfd", std::to_string(ready[1]),
                                  "-noreset", "-nolisten",  "tcp"};
    for (std::size_t i = 0; i < options.screens.size(); ++i) {
        const ScreenSpec& s = options.screens[i];
        // A default ScreenSpec at index 0 becomes -screen 0 640x480x24.
        argv.insert(argv.end(), {"-screen", std::to_string(i),
                                 std::to_string(s.width) + "x" + std::to_string(s.height) + "x" +
                                     std::to_string(s.depth)});
    }
    if (options.visual_class != VisualClass::server_default)
        argv.insert(argv.end(), {"-cc", std::to_string(static_cast<int>(options.visual_class))});
    server_ = spawn(argv, ready[1]);
    // With this copy closed, the child holds the write end alone, and read returns 0 if Xvfb exits
    // early.
    close(ready[1]);

    // Xvfb writes the display number once it accepts connections.
    std::string number;
    pollfd watch{ready[0], POLLIN, 0};
    // The number may come in pieces, so the newline marks its end: 99 and a newline give the name
    // :99. Each wait for more is limited to 20 seconds.
    while (number.find('\n') == std::string::npos && poll(&watch, 1, 20000) > 0) {
        char buffer[16];
        const ssize_t got = read(ready[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos)
        throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number.substr(0, number.find('\n'));
}

void XServer::start_window_manager(WindowManager manager, int screens)
{
    if (manager == WindowManager::openbox) {
        // Without a session manager to talk to; DISPLAY already names this server.
        window_manager_ = spawn({"openbox", "--sm-disable"});
        if (!wait_for([&] { return has_root_property(display_, 0, "_NET_SUPPORTING_WM_CHECK"); },
                      15000ms))
            throw std::runtime_error("openbox did not come up on " + name_);
        return;
    }
    std::vector<std::string> argv{"mwm", "-display", name_};
    if (screens > 1)
        argv.emplace_back("-multiscreen");
    window_manager_ = spawn(argv);
    if (!wait_for([&] { return has_root_property(display_, 0, "_MOTIF_WM_INFO"); }, 15000ms))
        throw std::runtime_error("mwm did not come up on " + name_);
}

bool wait_for(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // Tested before the clock, so the condition is tried at least once, whatever the deadline.
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
}

void move_pointer(Display* display, int screen, int x, int y)
{
    XTestFakeMotionEvent(display, screen, x, y, CurrentTime);
    XSync(display, False);
}

void press_button(Display* display, unsigned int button, bool down)
{
    XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
    XSync(display, False);
}

void click(Display* display, unsigned int button)
{
    press_button(display, button, true);
    press_button(display, button, false);
}

// A keycode names a key, not a character, so an upper-case letter needs the Shift keysym in held.
// Modifiers are released in the reverse of the order they were pressed.
void type_key(Display* display, unsigned long keysym, const std::vector<unsigned long>& held)
{
    for (unsigned long modifier : held)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, CurrentTime);
    XSync(display, False);
}

unsigned long pixel_at(Display* display, Window window, int x, int y)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        throw std::runtime_error("cannot read back a pixel");
    XColor color{};
    color.pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // The pixel value has a colour only through the window's own colormap. The channels come back
    // with 16 bits and their high bytes are kept: red 0xFFFF, green 0x8080 and blue 0 give
    // 0xFF8000.
    XQueryColor(display, attributes.colormap, &color);
    return (static_cast<unsigned long>(color.red >> 8) << 16) |
           (static_cast<unsigned long>(color.green >> 8) << 8) | (color.blue >> 8);
}

std::vector<Window> windows_named(Display* display, const std::string& title)
{
    std::vector<Window> found;
    for (int screen = 0; screen < ScreenCount(display); ++screen)
        find_named(display, RootWindow(display, screen), title, found);
    return found;
}

std::string window_name(Display* display, Window window)
{
    return name_of(display, window);
}

Geometry root_geometry(Display* display, Window window)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = None;
    // The attributes' own x and y are relative to the parent, which may be a window manager's
    // frame, so the window's origin is translated to the root instead.
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

}  // namespace zeb::test
