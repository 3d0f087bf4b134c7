// The X errors of one operation on pixmaps, caught rather than fatal.
#pragma once

#include <X11/Xlib.h>

namespace zeb {

// For its life, a bad drawable or a server out of memory is recorded and swallowed; any other
// error goes to the handler that was installed before, which is put back at the end.
class PixmapErrorTrap {
public:
    PixmapErrorTrap();
    ~PixmapErrorTrap();
    PixmapErrorTrap(const PixmapErrorTrap&) = delete;
    PixmapErrorTrap& operator=(const PixmapErrorTrap&) = delete;

    // Waits for the server to answer what was sent and tells whether a trapped error came.
    bool failed() const;

private:
    XErrorHandler previous_;
};

}  // namespace zeb
