#include "help/ipc/x11/silent_errors.h"

int ipc_X_error_handler(Display*, XErrorEvent*)
{
    return 0;
}

namespace zeb::help::ipc {

SilentErrors::SilentErrors(Display* display) : display_(display)
{
    XSync(display_, False);
    previous_ = XSetErrorHandler(&ipc_X_error_handler);
}

SilentErrors::~SilentErrors()
{
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

}  // namespace zeb::help::ipc
