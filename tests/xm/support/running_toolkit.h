// The toolkit started inside the test process on a private display, without its main loop,
// so that a test can create windows and look at them from outside.
#pragma once

#include <chrono>
#include <functional>

#include "tests/support/gui/xserver.h"
#include "xm/app/startup.h"

namespace zeb::test {

struct ToolkitOptions {
    ServerOptions server{};
    bool multi_screen = false;
    const char* display_suffix = "";  // ".1" makes screen 1 the default one
    const char* uid_file = nullptr;   // the application's UID file; NULL: the minimal one
};

// A server, then Xt, Mrm and the Motif layer initialised with the UID file, as
// zebk_app_create does before its loop. The task window's handler sees its E_CREATE.
class RunningToolkit {
public:
    explicit RunningToolkit(const ToolkitOptions& options = {});
    RunningToolkit(const RunningToolkit&) = delete;
    RunningToolkit& operator=(const RunningToolkit&) = delete;

    XServer& server() { return server_; }
    // The harness's own connection to the test server.
    Display* observer() const { return server_.display(); }

private:
    XServer server_;
};

// Runs the toolkit's events until the condition holds; false when the deadline passes first.
bool pump_until(const std::function<bool()>& condition,
                std::chrono::milliseconds deadline = std::chrono::milliseconds(8000));

// What the real program prints for a window: xwininfo or xprop run on it.
std::string run_tool(const std::string& command);

}  // namespace zeb::test
