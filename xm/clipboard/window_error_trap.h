// Swallowing the BadWindow of a peer's window that may be gone.
#pragma once

#include <X11/Xlib.h>

namespace zeb {

// While it lives, a BadWindow about the one window is swallowed and remembered; every other
// X error goes on to the handler that was in force. The requests made meanwhile reach the
// server before the previous handler comes back.
class WindowErrorTrap {
public:
    WindowErrorTrap(Display* display, Window window);
    ~WindowErrorTrap();
    WindowErrorTrap(const WindowErrorTrap&) = delete;
    WindowErrorTrap& operator=(const WindowErrorTrap&) = delete;

    // Whether the window was found gone so far; syncs with the server first.
    bool window_gone();

private:
    static int trap(Display* display, XErrorEvent* error);

    Display* display_;
    Window window_;
    bool gone_ = false;
    WindowErrorTrap* outer_;
    XErrorHandler previous_;
};

}  // namespace zeb
