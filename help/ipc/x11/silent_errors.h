// X errors while the transport looks at windows of other processes, which may end at any
// moment: the errors are ignored, and a vanished window is treated as gone.
#pragma once

#include <X11/Xlib.h>

// The handler in force within SilentErrors: ignores every error.
int ipc_X_error_handler(Display* display, XErrorEvent* error);

namespace zeb::help::ipc {

// Installs ipc_X_error_handler for its scope. The server's answers to the requests made within
// arrive before the previous handler comes back, so none of their errors escapes to it.
class SilentErrors {
public:
    explicit SilentErrors(Display* display);
    ~SilentErrors();
    SilentErrors(const SilentErrors&) = delete;
    SilentErrors& operator=(const SilentErrors&) = delete;

private:
    Display* display_;
    XErrorHandler previous_;
};

}  // namespace zeb::help::ipc
