#include "xm/clipboard/window_error_trap.h"

namespace zeb {
namespace {

// Xlib calls its error handler without a closure, so the innermost trap is kept here.
WindowErrorTrap* innermost = nullptr;

}  // namespace

WindowErrorTrap::WindowErrorTrap(Display* display, Window window)
    : display_(display), window_(window), outer_(innermost)
{
    // Errors of earlier requests belong to the handler that was in force when they were made.
    XSync(display_, False);
    previous_ = XSetErrorHandler(trap);
    innermost = this;
}

WindowErrorTrap::~WindowErrorTrap()
{
    XSync(display_, False);
    innermost = outer_;
    XSetErrorHandler(previous_);
}

bool WindowErrorTrap::window_gone()
{
    XSync(display_, False);
    return gone_;
}

int WindowErrorTrap::trap(Display* display, XErrorEvent* error)
{
    WindowErrorTrap* self = innermost;
    if (self != nullptr && display == self->display_ && error->error_code == BadWindow &&
        error->resourceid == self->window_) {
        self->gone_ = true;
        return 0;
    }
    return self != nullptr && self->previous_ != nullptr ? self->previous_(display, error) : 0;
}

}  // namespace zeb
