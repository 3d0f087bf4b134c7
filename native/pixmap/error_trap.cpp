#include "native/pixmap/error_trap.h"

#include <X11/Xlib.h>

#include "xm/app/startup.h"

namespace zeb {
namespace {

// The error code seen, -1 for a call without an event, 0 for none; and the handler that the
// trap replaced. Traps do not nest.
int pixmap_error = 0;
XErrorHandler outer_handler = nullptr;

int trap_pixmap_errors(Display* display, XErrorEvent* event)
{
    if (event == nullptr) {
        pixmap_error = -1;
        return 0;
    }
    pixmap_error = event->error_code;
    if (event->error_code == BadDrawable || event->error_code == BadAlloc)
        return 0;
    pixmap_error = 0;
    return outer_handler != nullptr ? outer_handler(display, event) : 0;
}

}  // namespace

PixmapErrorTrap::PixmapErrorTrap() : previous_(nullptr)
{
    pixmap_error = 0;
    if (zeb_display != nullptr) {
        // Requests already sent must meet the handler they were sent under.
        XSync(zeb_display, False);
        previous_ = XSetErrorHandler(trap_pixmap_errors);
        outer_handler = previous_;
    }
}

PixmapErrorTrap::~PixmapErrorTrap()
{
    if (zeb_display != nullptr) {
        XSync(zeb_display, False);
        XSetErrorHandler(previous_);
    }
}

// A member, though the state is the process's: only a trap in place may be asked.
bool PixmapErrorTrap::failed() const  // NOLINT(readability-convert-member-functions-to-static)
{
    if (zeb_display != nullptr)
        XSync(zeb_display, False);
    return pixmap_error != 0;
}

}  // namespace zeb
