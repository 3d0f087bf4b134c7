// Xt and Mrm initialised on a private X server, as start-up leaves them, for tests of the UID
// files.
#pragma once

#include <string>

#include <X11/Intrinsic.h>

#include "tests/support/gui/xserver.h"

namespace zeb::test {

class MotifDisplay {
public:
    MotifDisplay();
    // Closes the open hierarchy, the display and the application context.
    ~MotifDisplay();
    MotifDisplay(const MotifDisplay&) = delete;
    MotifDisplay& operator=(const MotifDisplay&) = delete;

    XtAppContext context() const { return context_; }

private:
    XServer server_;
    XtAppContext context_ = nullptr;
};

// The path of a UID file that the tests' build compiled.
std::string uid_path(const char* name);

// Makes the file the primary one and opens the hierarchy of it alone.
bool open_primary(const char* name);

}  // namespace zeb::test
