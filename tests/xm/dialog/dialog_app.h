// A toolkit application on the standard resources, in a child process on a test server, that
// reports every dialog it puts up; and the test's side that reads those reports.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tests/support/gui/app_process.h"
#include "zeb/types.h"

namespace zeb::test {

// In the child: starts the application and, once its loop runs, calls the scenario; the
// process ends with status 0 when the scenario returns. Every dialog that comes up is
// reported once it has settled, and again each time it comes back.
[[noreturn]] void run_dialog_app(const std::function<void()>& scenario);
// In the child: the application's task window.
WINDOW task_window();

struct Spot {
    int x = -1;
    int y = -1;
};

// A dialog as the child reports it: its title, the message of a message box, and where to
// click its OK button (the first push button of other dialogs), its Cancel button and its
// text field (-1 when it has none).
struct ShownDialog {
    std::string title;
    std::string message;
    Spot ok;
    Spot cancel;
    Spot field;
};

// Reads the dialogs a child reports, in order.
class DialogReports {
public:
    explicit DialogReports(AppProcess& child) : child_(child) {}
    // The next dialog; nothing when none is reported before the deadline.
    std::optional<ShownDialog> next(std::chrono::milliseconds deadline = 8000ms);

private:
    AppProcess& child_;
    std::size_t seen_ = 0;
};

}  // namespace zeb::test
