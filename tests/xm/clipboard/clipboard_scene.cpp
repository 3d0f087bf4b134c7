/*
 * Runs the toolkit on the test's own thread and plays the other X clients around it, so the
 * toolkit must be stepped while a test waits for an answer. pump_until does that stepping, and
 * run, foreign_owner and ask_primary wait through it. copy and paste call the clipboard directly
 * and rely on a live ClipboardScene, whose constructor sets the mode and the event hook. Peer
 * forks a process for a client that must act while this thread is inside a toolkit call.
 */
#include "tests/xm/clipboard/clipboard_scene.h"

#include <cstring>
#include <stdexcept>
#include <thread>

#include <X11/Intrinsic.h>
#include <X11/Xatom.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "native/event/main_loop.h"
#include "xm/app/startup.h"
#include "zeb/attr.h"
#include "zeb/cb.h"

namespace zeb::test {
namespace {

using Clock = std::chrono::steady_clock;

// SelectionNotify, the answer to a request this process made itself, is not passed on here.
BOOLEAN route_selection_events(XEvent* event)
{
    if (event->type == SelectionRequest)
        zebxi_do_selectrequest(event);
    else if (event->type == SelectionClear)
        zebxi_do_selectclear(event);
    return TRUE;
}

ToolkitOptions without_window_manager()
{
    ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

}  // namespace

ClipboardScene::ClipboardScene(long mode) : toolkit_(without_window_manager())
{
    zebk_vobj_set_attr(nullptr, ATTR_CB_MODE, mode);
    zebk_vobj_set_attr(nullptr, ATTR_XEVENT_HOOK, reinterpret_cast<long>(&route_selection_events));
}

// The hook goes first: toolkit_ is destroyed after this body, so the toolkit is still there to
// take the attribute.
ClipboardScene::~ClipboardScene()
{
    zebk_vobj_set_attr(nullptr, ATTR_XEVENT_HOOK, 0);
}

Window ClipboardScene::shell()
{
    return XtWindow(zeb_top);
}

bool ClipboardScene::pump_until(const std::function<bool()>& condition,
                                std::chrono::milliseconds deadline)
{
    const auto end = Clock::now() + deadline;
    for (;;) {
        // The round trip brings in the events of earlier requests before the loop below handles
        // them.
        XSync(zeb_display, False);
        while (zebxi_MainLoop(FALSE) != FALSE) {
        }
        // Tested before the deadline, so the condition gets at least one try and success in the
        // last round still counts.
        if (condition())
            return true;
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::optional<std::string> ClipboardScene::run(const std::string& command)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // _exit skips the exit handlers and buffers copied from the parent; 127 makes run return
        // nothing.
        _exit(127);
    }
    close(out[1]);
    // An empty pipe must not block: the command may itself be waiting for the toolkit to answer.
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string output;
    int status = -1;
    const bool ended = pump_until(
        [&] {
            char chunk[512];
            ssize_t got = 0;
            while ((got = read(out[0], chunk, sizeof chunk)) > 0)
                output.append(chunk, static_cast<std::size_t>(got));
            // The child's exit marks the end, not end of file, since xclip -i leaves a background
            // process that can hold the pipe open.
            return waitpid(child, &status, WNOHANG) == child;
        },
        std::chrono::milliseconds(10000));
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    char chunk[512];
    ssize_t got = 0;
    // Collects what the child wrote between the last read and its exit.
    while ((got = read(out[0], chunk, sizeof chunk)) > 0)
        output.append(chunk, static_cast<std::size_t>(got));
    close(out[0]);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

Window ClipboardScene::owner(const char* selection) const
{
    return XGetSelectionOwner(observer(), XInternAtom(observer(), selection, False));
}

bool ClipboardScene::foreign_owner(const char* selection)
{
    return pump_until([&] {
        const Window current = owner(selection);
        return current != None && current != shell();
    });
}

bool copy(int kind, const char* name, const std::string& bytes)
{
    if (zebk_cb_open(TRUE) == FALSE)
        return false;
    void* buffer = zebk_cb_alloc_data(static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    const BOOLEAN put = zebk_cb_put_data(kind, name, static_cast<long>(bytes.size()), nullptr);
    // Freed and closed even when the put was refused, so the next open finds the clipboard closed.
    zebk_cb_free_data();
    zebk_cb_close();
    return put != FALSE;
}

std::optional<std::string> paste(int kind, const char* name)
{
    if (zebk_cb_open(FALSE) == FALSE)
        return std::nullopt;
    long length = -1;
    const void* data = zebk_cb_get_data(kind, name, &length);
    std::optional<std::string> bytes;
    // Copied before the close; data of length 0 gives an empty string, which differs from nothing.
    if (data != nullptr)
        bytes.emplace(static_cast<const char*>(data), static_cast<std::size_t>(length));
    zebk_cb_close();
    return bytes;
}

Answer ask_primary(ClipboardScene& scene, Atom target, Time time)
{
    Display* d = scene.observer();
    const Window requestor = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(d, "ZEB_TEST_ANSWER", False);
    XConvertSelection(d, XA_PRIMARY, target, property, requestor, time);
    // pump_until syncs the toolkit's connection, not this one, so the request is sent here.
    XFlush(d);
    XEvent event{};
    Answer answer;
    const bool answered = scene.pump_until(
        [&] { return XCheckTypedWindowEvent(d, requestor, SelectionNotify, &event) != False; });
    // An owner refuses by answering with property None; a timeout also leaves refused true.
    if (answered && event.xselection.property != None) {
        int format = 0;
        unsigned long items = 0;
        unsigned long left_over = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(d, requestor, property, 0, 0x7fffffff, True, AnyPropertyType,
                           &answer.type, &format, &items, &left_over, &data);
        answer.refused = false;
        answer.format = format;
        // Xlib hands out format-32 items as longs, even where a long has 64 bits, so items counts
        // longs.
        if (format == 32) {
            const auto* words = reinterpret_cast<const long*>(data);
            answer.items.assign(words, words + items);
        } else if (format == 8) {
            answer.bytes.assign(reinterpret_cast<const char*>(data), items);
        }
        if (data != nullptr)
            XFree(data);
    }
    XDestroyWindow(d, requestor);
    XSync(d, False);
    return answer;
}

Peer::Peer(const std::function<void(Display*)>& body)
{
    pid_ = fork();
    if (pid_ == 0) {
        // A connection inherited through fork would mix the requests of two processes in one
        // stream.
        Display* display = XOpenDisplay(nullptr);
        if (display != nullptr)
            body(display);
        _exit(0);
    }
}

Peer::~Peer()
{
    // After a failed fork pid_ is -1, and kill(-1) would signal every process it may.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

}  // namespace zeb::test

// Motif's clipboard keeps what it converts for another client's request, in memory from Xt.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:XtMalloc\nleak:XtCalloc\nleak:XtRealloc\n";
}
