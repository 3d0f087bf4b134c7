// An application of the message boxes, in a child process on a test server: the display,
// the UID file of the standard boxes and the dialog parent, set up as start-up leaves them.
#pragma once

#include <optional>
#include <string>

#include "tests/support/gui/app_process.h"

namespace zeb::test {

// In the child: opens the display named by DISPLAY, the UID file of the message boxes and
// the dialog parent with the fatal box; messages are then no longer fatal by themselves.
void start_box_app();

// In the child: while the program runs a box's modal loop, reports the message box that is up
// under the dialog parent with three lines: "text <its message>", "topic <the standard
// dialogs' help topic>" and last "ok <x> <y>", the middle of its OK button on the screen.
// A box is reported once; to have the same box reported when it comes back, call this again
// before it is shown.
void report_boxes();

struct Point {
    int x;
    int y;
};

// In the test: a box as the child reports it.
struct ShownBox {
    std::string text;
    long topic;
    Point ok;  // where to click it away
};

// Reads the boxes that a child reports, in order.
class BoxReports {
public:
    explicit BoxReports(AppProcess& child) : child_(child) {}
    // The next box; nothing when none is reported before the deadline.
    std::optional<ShownBox> next();

private:
    std::optional<std::string> next_with(const std::string& prefix);
    AppProcess& child_;
    std::size_t seen_ = 0;
};

}  // namespace zeb::test
