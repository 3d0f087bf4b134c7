// The help client against a viewer that logs what it hears: which requests reach it, in which
// order, and when a viewer is started.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <sys/wait.h>

#include "help/core/services.h"
#include "help/ipc/x11/root_list.h"
#include "help/ipc/x11/silent_errors.h"
#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "tests/xm/support/running_toolkit.h"
#include "zeb/attr.h"
#include "zeb/help.h"

namespace {

using namespace std::chrono_literals;

constexpr MSG_ID kViewerDidNotStart = 0x00507170;

// What the viewers started during a test wrote: an "args" line when each started, then one
// "request" line for each message.
class ViewerLog {
public:
    // The viewer inherits both settings: the log path it writes to and a PATH that leads to the
    // test's viewer first. They have to be in place before the first request starts a viewer.
    explicit ViewerLog(const zeb::test::ScratchDir& scratch) : path_(scratch.at("viewer.log"))
    {
        setenv("ZEB_PEER_LOG", path_.c_str(), 1);
        const std::string path = std::string(ZEB_TEST_PEER_DIR) + ":/usr/bin:/bin";
        setenv("PATH", path.c_str(), 1);
    }
    // Ends the viewers that a test leaves running, found by the process ids they logged. A viewer
    // that has already exited still has its args line, so the list may name processes that are
    // gone.
    ~ViewerLog()
    {
        for (const std::string& line : lines()) {
            const auto at = line.rfind(" pid ");
            if (line.rfind("args", 0) == 0 && at != std::string::npos) {
                // The 5 skips the text " pid " itself, so the conversion starts at the first
                // digit.
                const pid_t pid = std::atoi(line.c_str() + at + 5);
                kill(pid, SIGKILL);
                // The viewers are children of the test process and would stay as zombies if nobody
                // waited for them.
                waitpid(pid, nullptr, 0);
            }
        }
    }

    // Reads the whole file anew at each call, because other processes keep adding to it. A file
    // that does not exist yet gives no lines.
    std::vector<std::string> lines() const
    {
        std::ifstream in(path_);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    }
    // The lines once there are that many, or what there is at the deadline.
    std::vector<std::string> wait_lines(std::size_t count) const
    {
        zeb::test::wait_for([&] { return lines().size() >= count; }, 8000ms);
        return lines();
    }
    // What the viewer started on: its arguments; its window and process id come after.
    static std::string arguments(const std::string& line)
    {
        // For "args /a.csc -t 5 window 7 pid 9" this gives "args /a.csc -t 5".
        return line.substr(0, line.find(" window "));
    }
    static Window window(const std::string& line)
    {
        // Meant for args lines only: request lines carry no window. The 8 is the length of "
        // window ".
        return std::strtoul(line.c_str() + line.find(" window ") + 8, nullptr, 10);
    }
    static pid_t pid(const std::string& line)
    {
        return std::atoi(line.c_str() + line.rfind(" pid ") + 5);
    }

private:
    std::string path_;
};

// Builds the line the viewer logs for a message. The length counts the NUL behind the text, so
// "32005" gives 6, but an empty text counts as 0.
std::string request(int code, const std::string& text)
{
    const std::size_t length = text.empty() ? 0 : text.size() + 1;
    return "request " + std::to_string(code) + " length " + std::to_string(length) +
           " mark H text " + text;
}

// Without a window manager there is no further client on the display, which lets the tests count
// the entries of the root list exactly.
zeb::test::ToolkitOptions bare_server()
{
    zeb::test::ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

HELP_HANDLE open_manual(const char* name = "manual")
{
    FILE_SPEC file{};
    std::snprintf(file.name, sizeof file.name, "%s", name);
    return zeb_help_open_helpfile(&file, HELP_OPEN_NO_MENU_ASSOC);
}

// A list that cannot be read gives an empty vector, so a test that expects entries fails on their
// number.
std::vector<Window> root_list(Display* display)
{
    zeb::help::ipc::RootList list{};
    if (!zeb::help::ipc::read_root_list(display, XInternAtom(display, "WIRM_IPC_ROOT_LIST", False),
                                        list))
        return {};
    return {list.windows, list.windows + list.count};
}

bool window_exists(Display* display, Window window)
{
    // Asking about a destroyed window raises an X error, which by default ends the process. The
    // silence must last until the reply is in, so it is declared before the call.
    const zeb::help::ipc::SilentErrors silence(display);
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0;
}

TEST(HelpClient, StartsTheViewerOnceAndSendsEachRequestAfterTheFile)
{
    // The order of these declarations matters. They are destroyed in reverse, so the log kills the
    // viewers first, while its file and the display they use still exist.
    zeb::test::RunningToolkit toolkit{bare_server()};
    zeb::test::ScratchDir scratch;
    scratch.file("manual.csc");
    const ViewerLog log{scratch};
    HELP_HANDLE help = open_manual();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(zeb_help_get_flavor(), HELP_FLAVOR_VIEWER_PROCESS);
    // Taken from the library rather than put together from the scratch directory, as this is the
    // path the requests are expected to carry.
    const std::string path = zebvi_help_get_hpinfo(help)->path;

    zeb_help_display_topic(help, 32005);
    // A first request leaves four lines: the start of the viewer, request 12, then 14 with the
    // file and 15 with the topic.
    auto lines = log.wait_lines(4);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(ViewerLog::arguments(lines[0]), "args " + path + " -t 32005");
    EXPECT_EQ(lines[1].rfind("request 12 length ", 0), 0u) << lines[1];
    // The text of request 12 is the number behind the last space. Its value changes from run to
    // run, so it only has to be positive.
    EXPECT_GT(std::atol(lines[1].c_str() + lines[1].rfind(' ')), 0);
    EXPECT_EQ(lines[2], request(14, path));
    EXPECT_EQ(lines[3], request(15, "32005"));
    const Window viewer = ViewerLog::window(lines[0]);
    // The client only sends: it listens for no one and hooks no X events.
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_XEVENT_HOOK), 0);

    zeb_help_display_topic(help, 32010);
    zeb_help_search_topic(help, 32010, "keyword");
    // Closing sends the file once more and then request 13, on which the viewer ends. Three calls
    // therefore add six lines, and no second args line among them.
    zeb_help_close_helpfile(help);
    lines = log.wait_lines(10);
    const std::vector<std::string> later(lines.begin() + 4, lines.end());
    EXPECT_EQ(later,
              (std::vector<std::string>{request(14, path), request(15, "32010"), request(14, path),
                                        request(16, ""), request(14, path), request(13, "")}));
    // The viewer left the root list as it ended; the client's own window stays announced.
    ASSERT_TRUE(zeb::test::wait_for([&] { return !window_exists(toolkit.observer(), viewer); }));
    const auto listed = root_list(toolkit.observer());
    EXPECT_EQ(std::count(listed.begin(), listed.end(), viewer), 0);
    EXPECT_EQ(listed.size(), 1u);
}

TEST(HelpClient, AViewerThatWasKilledIsReplaced)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    zeb::test::ScratchDir scratch;
    scratch.file("manual.csc");
    const ViewerLog log{scratch};
    HELP_HANDLE help = open_manual();
    ASSERT_NE(help, nullptr);
    const std::string path = zebvi_help_get_hpinfo(help)->path;
    zeb_help_display_topic(help, 32000);
    auto lines = log.wait_lines(4);
    ASSERT_EQ(lines.size(), 4u);
    const Window first = ViewerLog::window(lines[0]);
    kill(ViewerLog::pid(lines[0]), SIGKILL);
    // The window goes when the server notices the lost connection, a little after the kill.
    // Without the wait the next request could still find the dead viewer's window.
    ASSERT_TRUE(zeb::test::wait_for([&] { return !window_exists(toolkit.observer(), first); }));

    zeb_help_display_topic(help, 32001);
    lines = log.wait_lines(8);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(ViewerLog::arguments(lines[4]), "args " + path + " -t 32001");
    // The process id tells the two viewers apart where the window id might not.
    EXPECT_NE(ViewerLog::pid(lines[4]), ViewerLog::pid(lines[0]));
    EXPECT_EQ(lines[5].rfind("request 12 ", 0), 0u);
    EXPECT_EQ(lines[6], request(14, path));
    EXPECT_EQ(lines[7], request(15, "32001"));

    // The server may have given the new viewer the dead one's window id: either way the list
    // names each live window once and no dead one.
    const Window second = ViewerLog::window(lines[4]);
    const auto listed = root_list(toolkit.observer());
    EXPECT_EQ(std::count(listed.begin(), listed.end(), second), 1);
    for (Window w : listed)
        EXPECT_TRUE(window_exists(toolkit.observer(), w)) << w;
    // The two entries are the client's own window and the new viewer.
    EXPECT_EQ(listed.size(), 2u);
}

TEST(HelpClient, AViewerThatCannotStartIsReported)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    zeb::test::ScratchDir scratch;
    scratch.file("manual.csc");
    const ViewerLog log{scratch};
    // Has to come after the log, whose constructor sets PATH as well and would undo it.
    setenv("PATH", "/nonexistent", 1);
    HELP_HANDLE help = open_manual();
    ASSERT_NE(help, nullptr);
    zeb::test::ErrorCapture errors;
    zeb_help_display_topic(help, 32000);
    ASSERT_EQ(errors.seen().size(), 1u);
    EXPECT_EQ(errors.seen()[0].id, kViewerDidNotStart);
    EXPECT_EQ(errors.seen()[0].severity, SEV_ERROR);
    // No args line means that no viewer ran at all, not even briefly.
    EXPECT_TRUE(log.lines().empty());
}

TEST(HelpClient, NothingIsStartedOrSentForWhatCannotTravel)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    zeb::test::ScratchDir scratch;
    const ViewerLog log{scratch};
    zeb::test::ErrorCapture errors;

    // A close with no viewer to hear it starts none.
    scratch.file("manual.csc");
    HELP_HANDLE help = open_manual();
    ASSERT_NE(help, nullptr);
    zeb_help_close_helpfile(help);

    // A path longer than the open request holds is never cut to another file's name.
    const std::string dir = scratch.dir_of_length(212 - std::string("/manual.csc").size());
    std::ofstream(dir + "/manual.csc").put('\n');
    help = open_manual((dir + "/manual").c_str());
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(std::string(zebvi_help_get_hpinfo(help)->path).size(), 212u);
    zeb_help_display_topic(help, 32000);
    zeb_help_search_topic(help, 0, nullptr);
    zeb_help_close_helpfile(help);

    // Something that must not happen cannot be waited for, so a viewer started by mistake gets
    // half a second to write its line.
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(errors.seen().empty());
}

TEST(HelpClient, AFailedOpenSendsNothingToARunningViewer)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    zeb::test::ScratchDir scratch;
    scratch.file("manual.csc");
    const ViewerLog log{scratch};
    HELP_HANDLE help = open_manual();
    ASSERT_NE(help, nullptr);
    zeb_help_display_topic(help, 32000);
    ASSERT_EQ(log.wait_lines(4).size(), 4u);

    EXPECT_EQ(open_manual("missing"), nullptr);
    EXPECT_EQ(open_manual("/nowhere/manual"), nullptr);
    zeb_help_display_topic(help, 32001);
    // The two failed opens must leave no trace: the lines right after the first four are already
    // the 14 and 15 of the second topic. A request from a failed open would take their place.
    const auto lines = log.wait_lines(6);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4].rfind("request 14 ", 0), 0u);
    EXPECT_EQ(lines[5], request(15, "32001"));
}

}  // namespace
