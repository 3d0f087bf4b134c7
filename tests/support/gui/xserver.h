// A private X server with a window manager, for tests that need a display.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <sys/types.h>

namespace zeb::test {

using namespace std::chrono_literals;

struct ScreenSpec {
    int width = 640;
    int height = 480;
    int depth = 24;
};

// Xvfb's -cc values: the class of the default visual on every screen.
enum class VisualClass {
    server_default = -1,
    static_gray,
    gray_scale,
    static_color,
    pseudo_color,
    true_color,
    direct_color
};

// The window managers a test can run under: Motif's own, and one that speaks only the
// freedesktop hints.
enum class WindowManager { mwm, openbox };

struct ServerOptions {
    std::vector<ScreenSpec> screens{ScreenSpec{}};
    VisualClass visual_class = VisualClass::server_default;
    bool window_manager = true;
    WindowManager manager = WindowManager::mwm;
};

// Starts Xvfb on a free display and, unless told otherwise, a window manager on it (mwm
// unless another is chosen); DISPLAY names it for the life of the object. Both are killed and
// reaped on destruction, so no process outlives the test.
class XServer {
public:
    explicit XServer(const ServerOptions& options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", the display this server answers on.
    const std::string& name() const { return name_; }
    // The harness's own connection, for looking at what the program under test shows.
    Display* display() const { return display_; }

private:
    void start_server(const ServerOptions& options);
    void start_window_manager(WindowManager manager, int screens);

    std::string name_;
    Display* display_ = nullptr;
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
    std::string saved_display_;
    bool had_display_ = false;
};

// Polls the condition until it holds; false when the deadline passes first.
bool wait_for(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 8000ms);

// Real input through the XTest extension, flushed at once.
void move_pointer(Display* display, int screen, int x, int y);
void click(Display* display, unsigned int button);
void press_button(Display* display, unsigned int button, bool down);
// Presses and releases a key, holding the given modifier keysyms around it.
void type_key(Display* display, unsigned long keysym, const std::vector<unsigned long>& held = {});

// The colour at a point of a window as 0xRRGGBB, read back from the server.
unsigned long pixel_at(Display* display, Window window, int x, int y);

// The top-level client windows whose WM_NAME is the title (frames excluded), searched on
// every screen.
std::vector<Window> windows_named(Display* display, const std::string& title);
// The window's name, class and geometry as the server and window manager see them.
std::string window_name(Display* display, Window window);
struct Geometry {
    int x, y;  // in root coordinates
    int width, height;
};
Geometry root_geometry(Display* display, Window window);

}  // namespace zeb::test
