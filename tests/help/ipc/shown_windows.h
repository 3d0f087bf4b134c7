// Whether the viewer program shows a window, seen from the test's own connection.
#pragma once

#include <string>

#include <X11/Xlib.h>

#include "tests/support/gui/xserver.h"

namespace zeb::test {

inline int ignore_x_error(Display*, XErrorEvent*)
{
    return 0;
}

// The viewer makes and destroys windows while the test looks through the tree: one that is
// gone by the time it is asked about is simply not there.
inline bool viewable(Display* display, const std::string& title)
{
    XSync(display, False);
    const auto saved = XSetErrorHandler(ignore_x_error);
    bool found = false;
    for (Window window : windows_named(display, title)) {
        XWindowAttributes attributes{};
        found = found || (XGetWindowAttributes(display, window, &attributes) != 0 &&
                          attributes.map_state == IsViewable);
    }
    XSync(display, False);
    XSetErrorHandler(saved);
    return found;
}

// Waits a while for a window of that title on the screen.
inline bool on_screen(Display* display, const std::string& title)
{
    return wait_for([&] { return viewable(display, title); });
}

}  // namespace zeb::test
