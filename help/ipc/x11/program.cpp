// Starting the viewer program and asking whether it still runs.
#include <cerrno>
#include <cstring>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

#include "core/memory/allocator.h"
#include "help/ipc/x11/transport.h"

namespace {

// The program's directory text and name together.
constexpr std::size_t kMaxProgramPath = 248;
// The time a started program has to announce itself before the client looks for it.
constexpr std::time_t kAnnounceSeconds = 2;

void pause_for_announcement()
{
    timespec rest{kAnnounceSeconds, 0};
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

}  // namespace

int x_ipc_run_prog(zeb::help::ipc::RunRecord* run)
{
    using namespace zeb::help::ipc;
    if (run == nullptr)
        return kNotInitialised;
    const FILE_SPEC& program = run->program;
    const std::size_t directory = strnlen(program.directory, sizeof program.directory);
    const std::size_t name = strnlen(program.name, sizeof program.name);
    if (directory == sizeof program.directory || name == sizeof program.name ||
        directory + name > kMaxProgramPath)
        return kPathTooLong;
    char path[kMaxProgramPath + 1];
    std::memcpy(path, program.directory, directory);
    std::memcpy(path + directory, program.name, name);
    path[directory + name] = '\0';

    // The vector is built before the fork: the child of a threaded or instrumented process
    // should do no more than exec.
    const int count =
        run->argument_count > 0 && run->arguments != nullptr ? run->argument_count : 0;
    zeb::Vector<char*> argv;
    const bool built = zeb::try_grow([&] {
        argv.reserve(static_cast<std::size_t>(count) + 2);
        argv.push_back(const_cast<char*>(program.name));
        for (int i = 0; i < count; ++i)
            argv.push_back(const_cast<char*>(run->arguments[i]));
        argv.push_back(nullptr);
    });
    if (!built)
        return kNotInitialised;

    const pid_t child = fork();
    if (child < 0)
        return kNotInitialised;
    if (child == 0) {
        execvp(path, argv.data());
        // Not exit: the application's exit handlers and buffers belong to the parent.
        _exit(1);
    }
    run->pid = child;
    pause_for_announcement();
    return kOk;
}

int x_ipc_prog_status(long pid)
{
    using namespace zeb::help::ipc;
    if (pid <= 0)
        return kNotRunning;
    int status = 0;
    const pid_t waited = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    if (waited < 0)
        return kStatusUnknown;
    return waited == 0 ? kOk : kNotRunning;
}
