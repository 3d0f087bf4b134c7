// Running a toolkit application in a process of its own, on a test server's display.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zeb::test {

using namespace std::chrono_literals;

// Forks and runs the body in the child, which normally ends in zebk_app_create and never
// returns. The child reports what it sees with report_line(); the test waits for those lines.
// Everything the child writes to standard error is kept: an X error, an Xt or Motif warning or
// a toolkit message there is a failure unless the test expects it. The child is killed and
// reaped on destruction.
class AppProcess {
public:
    explicit AppProcess(const std::function<void()>& body);
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    // Waits for the next reported line equal to the text, skipping others; false on timeout.
    bool expect(const std::string& line, std::chrono::milliseconds deadline = 8000ms);
    // Every line reported so far, in order.
    const std::vector<std::string>& lines();
    // The exit status once the child has ended, or nothing when it is still running at the
    // deadline. A child killed by a signal gives 128 plus the signal.
    std::optional<int> wait_exit(std::chrono::milliseconds deadline = 8000ms);
    // What the child wrote to standard error so far.
    const std::string& errors();
    pid_t pid() const { return pid_; }

private:
    void drain(int timeout_ms);

    pid_t pid_ = -1;
    int lines_fd_ = -1;
    int errors_fd_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
    std::size_t next_line_ = 0;
    std::string errors_;
    std::optional<int> status_;
};

// In the child: sends one line to the test.
void report_line(const std::string& line);

}  // namespace zeb::test
