// The X11 transport on a test server: announcing, finding peers in the root list, sending and
// receiving messages, and starting programs.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>

#include "help/ipc/layer.h"
#include "help/ipc/x11/root_list.h"
#include "help/ipc/x11/transport.h"
#include "tests/xm/support/running_toolkit.h"
#include "zeb/app.h"
#include "zeb/attr.h"

namespace {

using namespace zeb::help::ipc;

zeb::test::ToolkitOptions bare_server()
{
    zeb::test::ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

// The other processes of the display, played through the harness's own connection.
class OtherClients {
public:
    explicit OtherClients(Display* display)
        : x_(display),
          flag_(XInternAtom(x_, "WIRM_IPC_FLAG", False)),
          list_(XInternAtom(x_, "WIRM_IPC_ROOT_LIST", False))
    {
    }

    Window window(const char* listens_for = nullptr)
    {
        const Window w = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 0, 0, 4, 4, 0, 0, 0);
        if (listens_for != nullptr)
            set_flag(w, listens_for);
        XSync(x_, False);
        return w;
    }
    Window vanished()
    {
        const Window w = window();
        XDestroyWindow(x_, w);
        XSync(x_, False);
        return w;
    }
    void set_flag(Window w, const std::string& text)
    {
        XChangeProperty(x_, w, flag_, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    }
    void set_list(const std::vector<Window>& windows)
    {
        RootList list{static_cast<int>(windows.size()), {}};
        std::copy(windows.begin(), windows.end(), list.windows);
        write_root_list(x_, list_, list);
        XSync(x_, False);
    }
    void set_list_bytes(const void* bytes, int count, int format = 8)
    {
        XChangeProperty(x_, DefaultRootWindow(x_), list_, XA_STRING, format, PropModeReplace,
                        static_cast<const unsigned char*>(bytes), count);
        XSync(x_, False);
    }
    std::vector<Window> list()
    {
        RootList list{};
        if (!read_root_list(x_, list_, list))
            return {};
        return {list.windows, list.windows + list.count};
    }
    std::string flag(Window w)
    {
        long id = 0;
        return read_listen_id(x_, flag_, w, id) ? std::to_string(id) : "none";
    }

private:
    Display* x_;
    Atom flag_;
    Atom list_;
};

IpcWindow start_layer(int flags = kSendOnly, MessageCallback callback = nullptr)
{
    IpcWindow own = 0;
    EXPECT_EQ(zebvi_ipc_init(&own, callback, flags), kOk);
    EXPECT_NE(own, 0u);
    return own;
}

TEST(X11Transport, InitAnnouncesTheTaskWindowListeningForNoOne)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    OtherClients others{toolkit.observer()};
    const Window earlier = others.window("0 ");
    others.set_list({earlier});

    const IpcWindow own = start_layer();
    auto* const task = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
    EXPECT_EQ(own, static_cast<IpcWindow>(zebk_vobj_get_attr(task, ATTR_WIN_XWINDOW)));
    EXPECT_EQ(others.flag(own), "-1");
    EXPECT_EQ(others.list(), (std::vector<Window>{earlier, own}));

    EXPECT_EQ(zebvi_ipc_term(own), kOk);
    EXPECT_EQ(others.list(), std::vector<Window>{earlier});
}

TEST(X11Transport, AFullListLeavesANewWindowUnannounced)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    OtherClients others{toolkit.observer()};
    std::vector<Window> eleven;
    eleven.reserve(kRootListEntries);

    for (int i = 0; i < kRootListEntries; ++i)
        eleven.push_back(others.window("-1 "));
    others.set_list(eleven);

    start_layer();
    EXPECT_EQ(others.list(), eleven);
}

TEST(X11Transport, ConnectDropsVanishedAndRepeatedEntriesAndFindsTheViewer)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    OtherClients others{toolkit.observer()};
    const Window unflagged = others.window();
    const Window garbled = others.window("x1 ");
    const Window gone = others.vanished();
    const Window busy = others.window("17 ");
    const Window viewer = others.window("0 ");
    others.set_list({unflagged, gone, garbled, busy, viewer, gone, viewer});

    const IpcWindow own = start_layer();
    Connection connection{};
    ASSERT_EQ(zebvi_ipc_connect(0, own, nullptr, &connection, FALSE), kOk);
    // A window without a readable flag matches no id; it is not taken as listening for anyone.
    EXPECT_EQ(connection.peer_window, viewer);
    EXPECT_EQ(connection.own_window, own);
    EXPECT_EQ(others.list(), (std::vector<Window>{unflagged, garbled, busy, viewer, own}));

    ASSERT_EQ(zebvi_ipc_connect(17, own, nullptr, &connection, FALSE), kOk);
    EXPECT_EQ(connection.peer_window, busy);
    EXPECT_EQ(zebvi_ipc_connect(5, own, nullptr, &connection, TRUE), kOk);
    EXPECT_EQ(connection.peer_window, viewer);  // listens for anyone

    others.set_flag(viewer, "-1 ");
    XSync(toolkit.observer(), False);
    EXPECT_EQ(zebvi_ipc_connect(5, own, nullptr, &connection, TRUE), kNoPeer);
}

TEST(X11Transport, DamagedRootListsFindNoPeerAndBreakNothing)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    OtherClients others{toolkit.observer()};
    const IpcWindow own = start_layer();

    const unsigned char marker_only[] = {'D', 'o', 'Q'};
    unsigned char huge_count[152] = {'D', 'o', 'Q', 0, '9', '9', '9', '9'};
    std::memset(huge_count + 8, '7', sizeof huge_count - 8);
    std::vector<unsigned char> oversized(4096, '1');
    std::memcpy(oversized.data(),
                "DoQ\0"
                "11\0",
                7);
    const long wide[38] = {0x00516f44, 11};

    struct Case {
        const char* what;
        const void* bytes;
        int count;
        int format;
    };
    const Case cases[] = {
        {"marker cut", marker_only, 3, 8},
        {"count beyond its field", huge_count, 152, 8},
        {"digits without end", oversized.data(), 4096, 8},
        {"not bytes", wide, 38, 32},
    };
    for (const Case& c : cases) {
        others.set_list_bytes(c.bytes, c.count, c.format);
        Connection connection{};
        EXPECT_EQ(zebvi_ipc_connect(0, own, nullptr, &connection, TRUE), kNoPeer) << c.what;
        ipc_X_root_list_remove(own, true);
    }

    // Every listed id that names no window is dropped, and the list can be used again.
    const Window viewer = others.window("0 ");
    unsigned char forged[152] = {'D', 'o', 'Q', 0, '3'};
    std::snprintf(reinterpret_cast<char*>(forged + 8), 12, "-4");
    std::memcpy(forged + 20, "999999999999", 12);  // NOLINT(bugprone-not-null-terminated-result)
    std::snprintf(reinterpret_cast<char*>(forged + 32), 12, "%lu", viewer);
    others.set_list_bytes(forged, 152);
    Connection connection{};
    ASSERT_EQ(zebvi_ipc_connect(0, own, nullptr, &connection, FALSE), kOk);
    EXPECT_EQ(connection.peer_window, viewer);
    EXPECT_EQ(others.list(), std::vector<Window>{viewer});
}

TEST(X11Transport, RemovingAnUnlistedWindowLeavesTheListAsItIs)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    OtherClients others{toolkit.observer()};
    const Window a = others.window("0 ");
    const Window b = others.window("0 ");
    start_layer();
    others.set_list({a, b});
    ipc_X_root_list_remove(b + 1000, true);
    EXPECT_EQ(others.list(), (std::vector<Window>{a, b}));
    ipc_X_root_list_remove(a, true);
    EXPECT_EQ(others.list(), std::vector<Window>{b});
}

std::vector<HelpMessage> received;
int other_events = 0;  // chunks that reached the hook installed before

void keep_message(const HelpMessage* message)
{
    received.push_back(*message);
}

BOOLEAN count_other_events(XEvent* event)
{
    if (event->type == ClientMessage &&
        event->xclient.message_type == XInternAtom(event->xany.display, "WIRM_IPC_FLAG", True))
        ++other_events;
    return TRUE;
}

TEST(X11Transport, AListeningProcessReceivesWholeMessages)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    zebk_vobj_set_attr(nullptr, ATTR_XEVENT_HOOK, reinterpret_cast<long>(&count_other_events));
    const IpcWindow own = start_layer(kReceive, &keep_message);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_XEVENT_HOOK), reinterpret_cast<long>(&ipc_X_hook));
    ASSERT_EQ(zebvi_ipc_listen(own, 0), kOk);

    Connection connection{};
    ASSERT_EQ(zebvi_ipc_connect(0, own, nullptr, &connection, FALSE), kOk);
    ASSERT_EQ(connection.peer_window, own);
    HelpMessage sent{};
    make_message(sent, kOpenFile, "manual.csc");
    std::memset(sent.bytes + 8, 0x5A, 32);  // not carried: the layer clears it
    ASSERT_EQ(zebvi_ipc_send_msg(&connection, &sent, 0), kOk);
    make_message(sent, kDisplayTopic, "32000");
    ASSERT_EQ(zebvi_ipc_send_msg(&connection, &sent, 0), kOk);

    // Through the toolkit's own loop, which offers each event to the X event hook first.
    ASSERT_TRUE(zeb::test::wait_for([] {
        XSync(zeb_display, False);
        zebk_app_process_pending_events();
        return received.size() == 2;
    }));
    EXPECT_EQ(request_of(received[0]), kOpenFile);
    EXPECT_STREQ(reinterpret_cast<const char*>(received[0].bytes + 76), "manual.csc");
    EXPECT_EQ(received[0].bytes[8], 0);
    EXPECT_EQ(std::memcmp(received[1].bytes, sent.bytes, kMessageSize), 0);
    // The earlier chunks went on to the hook installed before; the completing ones did not.
    EXPECT_EQ(other_events, 2 * 17);
}

TEST(X11Transport, SendingToAVanishedPeerFailsAndUnlistsIt)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    OtherClients others{toolkit.observer()};
    const Window viewer = others.window("0 ");
    others.set_list({viewer});
    const IpcWindow own = start_layer();
    Connection connection{};
    ASSERT_EQ(zebvi_ipc_connect(0, own, nullptr, &connection, FALSE), kOk);
    XDestroyWindow(toolkit.observer(), viewer);
    XSync(toolkit.observer(), False);

    HelpMessage message{};
    make_message(message, kClose);
    EXPECT_EQ(zebvi_ipc_send_msg(&connection, &message, 0), kNotInitialised);
    EXPECT_EQ(others.list(), std::vector<Window>{own});
}

TEST(IpcLayer, RefusesEverythingBeforeInit)
{
    Connection connection{};
    RunRecord run{};
    HelpMessage message{};
    EXPECT_EQ(zebvi_ipc_connect(0, 1, &run, &connection, FALSE), kNotInitialised);
    EXPECT_EQ(zebvi_ipc_send_msg(&connection, &message, 0), kNotInitialised);
    EXPECT_EQ(zebvi_ipc_run_prog(&run, 0), kNotInitialised);
    EXPECT_EQ(zebvi_ipc_prog_status(1), kNotInitialised);
    EXPECT_EQ(zebvi_ipc_term(1), kNotInitialised);
    EXPECT_EQ(zebvi_ipc_listen(1, 0), kNotInitialised);
    EXPECT_EQ(std_callback(&message), kNotInitialised);
    EXPECT_EQ(message.bytes[0], 0);
}

TEST(X11Programs, AMissingProgramStartsAndIsSoonNotRunning)
{
    RunRecord run{};
    std::snprintf(run.program.name, sizeof run.program.name, "zeb-no-such-program");
    ASSERT_EQ(x_ipc_run_prog(&run), kOk);
    ASSERT_GT(run.pid, 0);
    EXPECT_EQ(x_ipc_prog_status(run.pid), kNotRunning);
    EXPECT_EQ(x_ipc_prog_status(0), kNotRunning);
    EXPECT_EQ(x_ipc_prog_status(run.pid), kStatusUnknown);  // reaped already

    std::memset(run.program.directory, 'd', 200);
    std::memset(run.program.name, 'n', 49);
    run.program.name[49] = '\0';
    EXPECT_EQ(x_ipc_run_prog(&run), kPathTooLong);
}

TEST(X11Programs, AProgramGetsItsArgumentsAndRunsUntilItEnds)
{
    const char* const arguments[] = {"-c", "exit 3", "ignored"};
    RunRecord run{};
    std::snprintf(run.program.directory, sizeof run.program.directory, "/bin/");
    std::snprintf(run.program.name, sizeof run.program.name, "sh");
    run.arguments = arguments;
    run.argument_count = 2;
    ASSERT_EQ(x_ipc_run_prog(&run), kOk);
    int status = 0;
    ASSERT_EQ(waitpid(static_cast<pid_t>(run.pid), &status, 0), run.pid);
    EXPECT_EQ(WEXITSTATUS(status), 3);

    const char* const sleeping[] = {"-c", "exec sleep 30"};
    run.arguments = sleeping;
    ASSERT_EQ(x_ipc_run_prog(&run), kOk);
    EXPECT_EQ(x_ipc_prog_status(run.pid), kOk);
    kill(static_cast<pid_t>(run.pid), SIGKILL);
    waitpid(static_cast<pid_t>(run.pid), &status, 0);
}

}  // namespace
