/*
 * Forks a child whose reported lines and standard error come back through two pipes. The waiting
 * calls and the accessors go through drain(), which empties both pipes into buffers, so a
 * talkative child does not stay blocked on a full pipe while the test waits.
 */
#include "tests/support/gui/app_process.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeb::test {
namespace {

// Set only in the child, to the write end of the lines pipe.
int child_lines_fd = -1;

void read_available(int fd, std::string& into)
{
    char buffer[4096];
    for (;;) {
        // Both descriptors are non-blocking, so this ends when nothing is waiting as well as at
        // end of file.
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return;
        into.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

AppProcess::AppProcess(const std::function<void()>& body)
{
    int lines[2];
    int errors[2];
    if (pipe(lines) != 0 || pipe(errors) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before prctl took effect, and then no signal would come; a
        // changed parent id shows that.
        if (getppid() != parent)
            _exit(127);
        close(lines[0]);
        close(errors[0]);
        dup2(errors[1], 2);
        close(errors[1]);
        child_lines_fd = lines[1];
        body();
        // Skips exit handlers and the flushing of stdio buffers inherited from the test process.
        _exit(0);
    }
    // While the parent held these write ends, the pipes would never report end of file.
    close(lines[1]);
    close(errors[1]);
    lines_fd_ = lines[0];
    errors_fd_ = errors[0];
    fcntl(lines_fd_, F_SETFL, O_NONBLOCK);
    fcntl(errors_fd_, F_SETFL, O_NONBLOCK);
}

AppProcess::~AppProcess()
{
    // A known status means the child is already reaped and its pid may belong to another process.
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(lines_fd_);
    close(errors_fd_);
}

void AppProcess::drain(int timeout_ms)
{
    pollfd watch[2] = {{lines_fd_, POLLIN, 0}, {errors_fd_, POLLIN, 0}};
    poll(watch, 2, timeout_ms);
    read_available(errors_fd_, errors_);
    read_available(lines_fd_, partial_);
    // Only whole lines move on: "ab\ncd" yields "ab" and leaves "cd" for the next read.
    for (std::size_t end = 0; (end = partial_.find('\n')) != std::string::npos;) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
}

bool AppProcess::expect(const std::string& line, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        while (next_line_ < lines_.size()) {
            // The position advances past lines that do not match too, so expectations must follow
            // the order of reporting.
            if (lines_[next_line_++] == line)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        drain(static_cast<int>(std::min<long>(left.count(), 50)));
    }
}

const std::vector<std::string>& AppProcess::lines()
{
    drain(0);
    return lines_;
}

const std::string& AppProcess::errors()
{
    drain(0);
    return errors_;
}

std::optional<int> AppProcess::wait_exit(std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!status_) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // A child ended by SIGKILL, signal 9, gives 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= end)
            break;
        drain(10);
    }
    // Picks up what the child wrote between the last drain and its end.
    drain(0);
    return status_;
}

void report_line(const std::string& line)
{
    const std::string text = line + "\n";
    // A write may take only part of the text, so the rest is sent from where it stopped.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = write(child_lines_fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        done += static_cast<std::size_t>(wrote);
    }
}

}  // namespace zeb::test
