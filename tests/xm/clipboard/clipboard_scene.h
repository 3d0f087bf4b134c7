// The toolkit in the test process with the selection events routed to the clipboard, as a
// program in selection mode routes them, and the peers that talk to it.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <sys/types.h>

#include "tests/xm/support/running_toolkit.h"

namespace zeb::test {

class ClipboardScene {
public:
    explicit ClipboardScene(long mode);
    ~ClipboardScene();
    ClipboardScene(const ClipboardScene&) = delete;
    ClipboardScene& operator=(const ClipboardScene&) = delete;

    Display* observer() const { return toolkit_.observer(); }
    // The window of the top shell, owner and requestor of the selections.
    static Window shell();

    // Runs the toolkit's main-loop steps until the condition holds; false at the deadline.
    static bool pump_until(const std::function<bool()>& condition,
                           std::chrono::milliseconds deadline = std::chrono::milliseconds(8000));
    // Runs the shell command, answering the toolkit's events meanwhile, and gives what it
    // wrote to standard output; nothing when it failed or outlived the deadline.
    std::optional<std::string> run(const std::string& command);
    // The current owner of the selection, as the server tells another client.
    Window owner(const char* selection) const;
    // Waits until a client other than this one owns the selection.
    bool foreign_owner(const char* selection);

private:
    RunningToolkit toolkit_;
};

// One copy through the clipboard: open, fill, put, free, close. The result of the put, false
// when the open already failed.
bool copy(int kind, const char* name, const std::string& bytes);
// A paste: the bytes of the format, nothing when there are none.
std::optional<std::string> paste(int kind, const char* name = nullptr);

// Another client's request for PRIMARY, made on the observer's connection and answered while
// the toolkit runs.
struct Answer {
    bool refused = true;
    Atom type = None;
    int format = 0;
    std::vector<long> items;  // format-32 items
    std::string bytes;        // format-8 items
};
Answer ask_primary(ClipboardScene& scene, Atom target, Time time = CurrentTime);

// A child process that runs the body with a connection of its own to the display, until
// it is killed on destruction.
class Peer {
public:
    explicit Peer(const std::function<void(Display*)>& body);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

private:
    pid_t pid_ = -1;
};

}  // namespace zeb::test
