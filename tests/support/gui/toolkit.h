// The toolkit's Xt application on a private X server, and window records with real widgets,
// built the way window, dialog and control creation build them.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "core/window/record.h"
#include "tests/support/gui/xserver.h"

namespace zeb::test {

// What start-up leaves behind: the display, Xt's application context, the top shell, the
// screen and task windows, and the flag that lets events be dispatched. Whatever windows a
// test leaves are destroyed with it.
class Toolkit {
public:
    explicit Toolkit(const ServerOptions& options = without_window_manager());
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    static ServerOptions without_window_manager();

    XServer& server() { return *server_; }
    // The harness's own connection, for looking at what the toolkit shows.
    Display* observer() { return server_->display(); }
    // Dispatches what is pending.
    static void process_pending();
    // Dispatches events, timers included, until the condition holds; false at the deadline.
    static bool run_until(const std::function<bool()>& condition,
                          std::chrono::milliseconds deadline = std::chrono::milliseconds(8000));

private:
    std::optional<XServer> server_;
};

// A window to build: a top-level window under the task window, a child window under any
// other window.
struct WindowSpec {
    int type = W_DOC;
    const char* title = "";
    RECT rect{0, 0, 120, 160};  // of the client area
    bool menubar = false;
    bool visible = true;
    EVENT_HANDLER handler = nullptr;
    long event_mask = -1;
    void* app_data = nullptr;
};

WINDOW make_window(WINDOW parent, const WindowSpec& spec);
// A control of the type under the window's client area.
WINDOW make_control(WINDOW parent, int type, const char* title, RECT rect, long flags = 0);
// A dialog under the dialog parent; a nonzero resource id makes it one kept for reuse.
WINDOW make_dialog(int type, const char* title, WINDOW parent = nullptr, int resource = 0,
                   EVENT_HANDLER handler = nullptr);
// A pixmap window of the size.
WINDOW make_pixmap(WINDOW parent, int width, int height);

// The X window of a widget, 0 before it is realised.
Window x_window(WidgetRef widget);
// The output of a command run with DISPLAY set to the server, standard error dropped.
std::string run_command(const std::string& command);

}  // namespace zeb::test
