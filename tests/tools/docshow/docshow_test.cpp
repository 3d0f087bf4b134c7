// docshow as libzebhelpipc meets it: started by the client in the client's own directory, it
// announces itself, takes its id, opens the file, shows each topic once and leaves on close.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <sys/wait.h>

#include "help/core/services.h"
#include "help/ipc/x11/root_list.h"
#include "help/ipc/x11/transport.h"
#include "tests/help/ipc/shown_windows.h"
#include "tests/support/scratch_dir.h"
#include "tests/tools/respack/respack_run.h"
#include "tests/xm/support/running_toolkit.h"
#include "tools/docshow/requests.h"
#include "zeb/help.h"

namespace {

using namespace std::chrono_literals;

// Drives docshow as a child process through the help client's calls and checks it from outside, by
// the log it writes, the windows on screen and the list kept on the X root window. The log object
// has to exist before the first topic is displayed, since its constructor sets the environment
// that the viewer inherits. The manual has to be packed before it is opened. The receiver that
// joins request pieces is tested without any process, by feeding it events built by hand.
class DocshowLog {
public:
    explicit DocshowLog(const zeb::test::ScratchDir& scratch) : path_(scratch.at("docshow.log"))
    {
        // Both variables are overwritten for the whole test process and stay set after this object
        // is gone.
        setenv("DOCSHOW_LOG", path_.c_str(), 1);
        const std::string path = std::string(ZEB_TEST_DOCSHOW_DIR) + ":/usr/bin:/bin";
        setenv("PATH", path.c_str(), 1);
    }
    std::vector<std::string> lines() const
    {
        // Opened afresh on each call, so lines added since the last one are seen. A log that does
        // not exist yet reads as no lines, which lets callers poll before the viewer has started.
        std::ifstream in(path_);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    }
    // Waits until the line has been written; what was written by then.
    std::vector<std::string> until(const std::string& line) const
    {
        // The outcome of the wait is dropped: if the line never comes, the caller gets what there
        // is and its own expectations fail. Only a whole equal line ends the wait.
        zeb::test::wait_for([&] {
            const auto all = lines();
            return std::find(all.begin(), all.end(), line) != all.end();
        });
        return lines();
    }

private:
    std::string path_;
};

// Two topics and a keyword, enough for a window of each kind.
constexpr const char* kManual = R"(
title = "Docshow test"

[[topic]]
id = 32005
title = "Commands"
keywords = ["commands"]
body = "What the menus do."

[[topic]]
id = 32010
title = "Using help"
keywords = ["help"]
body = "How to read this manual."
)";

std::string pack_manual(const zeb::test::ScratchDir& scratch)
{
    const std::string description = scratch.at("manual.toml");
    // The stream is a temporary, so the text is flushed and closed at the end of this statement,
    // before helppack reads it.
    std::ofstream(description) << kManual;
    const auto outcome =
        zeb::test::run_program({HELPPACK_PATH, description, "-o", scratch.at("manual.csc")});
    // An ASSERT cannot be used in a function that returns a value, so the path is returned even
    // when packing failed.
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    return scratch.at("manual.csc");
}

std::vector<Window> root_list(Display* display)
{
    zeb::help::ipc::RootList list{};
    if (!zeb::help::ipc::read_root_list(display, XInternAtom(display, "WIRM_IPC_ROOT_LIST", False),
                                        list))
        return {};
    // Copies the windows out, since the list itself is local. A list that cannot be read gives an
    // empty vector, which fails the callers' size checks.
    return {list.windows, list.windows + list.count};
}

TEST(Docshow, FollowsTheClientFromStartToClose)
{
    zeb::test::ToolkitOptions options;
    options.server.window_manager = false;
    zeb::test::RunningToolkit toolkit{options};
    zeb::test::ScratchDir scratch;
    pack_manual(scratch);
    const DocshowLog log{scratch};
    FILE_SPEC file{};
    std::snprintf(file.name, sizeof file.name, "manual");
    HELP_HANDLE help = zeb_help_open_helpfile(&file, HELP_OPEN_NO_MENU_ASSOC);
    ASSERT_NE(help, nullptr);
    const std::string path = zebvi_help_get_hpinfo(help)->path;

    zeb_help_display_topic(help, 32005);
    auto lines = log.until("open " + path);
    ASSERT_GE(lines.size(), 3u);
    // The first topic travels on the viewer's command line, yet it must still be logged as shown,
    // and only once.
    EXPECT_EQ(lines[0], "start " + path + " -t 32005");
    EXPECT_EQ(lines[1], "open " + path);
    EXPECT_EQ(lines[2], "show 32005");
    // The fourth line ends in an id not known beforehand, so the wait is for a count of lines
    // instead of a text.
    ASSERT_TRUE(zeb::test::wait_for([&] { return log.lines().size() >= 4; }));
    lines = log.lines();
    ASSERT_EQ(lines.size(), 4u) << "the first topic is shown once";
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the 7 below is the length of "listen ".
    ASSERT_EQ(lines[3].rfind("listen ", 0), 0u);
    const long id = std::atol(lines[3].c_str() + 7);
    Display* x = toolkit.observer();
    EXPECT_TRUE(zeb::test::on_screen(x, "Commands"));

    // Announced, listening for the id it was given.
    const auto listed = root_list(toolkit.observer());
    // One entry belongs to the client and the second to the viewer; after the close only one may
    // be left.
    ASSERT_EQ(listed.size(), 2u);
    long listens_for = 0;
    ASSERT_TRUE(zeb::help::ipc::read_listen_id(x, XInternAtom(x, "WIRM_IPC_FLAG", False), listed[1],
                                               listens_for));
    EXPECT_EQ(listens_for, id);

    zeb_help_display_topic(help, 32010);
    EXPECT_TRUE(zeb::test::on_screen(x, "Using help"));
    // The search dialog is modal: the close comes in through its loop.
    zeb_help_search_topic(help, 0, nullptr);
    EXPECT_TRUE(zeb::test::on_screen(x, "Search Help"));
    zeb_help_close_helpfile(help);
    lines = log.until("quit");
    // The first four lines were checked above, and the log only grows, so the range from the fifth
    // is valid.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{"show 32010", "search", "quit"}));
    // The list entry and the windows may vanish a little after "quit" is logged, so both are
    // polled.
    EXPECT_TRUE(zeb::test::wait_for([&] { return root_list(x).size() == 1; }));
    EXPECT_TRUE(zeb::test::wait_for([&] { return !zeb::test::viewable(x, "Using help"); }))
        << "the viewer's windows go with it";
}

TEST(Docshow, WithoutAHelpFileItExplainsItself)
{
    // popen reads standard output only; the redirection brings in a usage text written to standard
    // error.
    const std::string command = std::string(ZEB_TEST_DOCSHOW_DIR) + "/docshow 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char text[128] = "";
    ASSERT_NE(std::fgets(text, sizeof text, pipe), nullptr);
    EXPECT_STREQ(text, "usage: docshow HELPFILE [-t TOPIC]\n");
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// One piece of a request as an X event.
XEvent piece(Atom type, Window sender, short first, short last, unsigned char fill)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = sender;
    event.xclient.message_type = type;
    event.xclient.format = 8;
    // The 20 data bytes hold the first and last offset, two bytes each in native order, then 16
    // bytes of content.
    std::memcpy(event.xclient.data.b, &first, 2);
    std::memcpy(event.xclient.data.b + 2, &last, 2);
    std::memset(event.xclient.data.b + 4, fill, 16);
    return event;
}

TEST(DocshowReceiver, TakesOneSendersPiecesInOrderOnly)
{
    constexpr Atom kType = 77;
    docshow::Receiver receiver{kType};
    docshow::Request request{};
    // Sends a 288-byte request as 18 pieces, 0-15 up to 272-287, and returns what the receiver
    // said to the last one sent. The default skip matches no offset, so nothing is left out.
    auto send_all = [&](Window sender, short skip = -1) {
        bool complete = false;
        for (short first = 0; first < 288; first += 16) {
            if (first != skip)
                complete = receiver.take(piece(kType, sender, first, first + 15, 0x31), request);
        }
        return complete;
    };
    ASSERT_TRUE(send_all(5));
    EXPECT_EQ(request.code, 0x3131);
    // Every content byte is '1' and none is zero, so the text can end after 212 characters only if
    // the receiver bounds it itself.
    EXPECT_EQ(std::string(request.text), std::string(212, '1'));
    EXPECT_FALSE(send_all(5, 144)) << "a missing piece";

    // Another sender breaks in: neither request is taken as it stands.
    for (short first = 0; first < 144; first += 16)
        receiver.take(piece(kType, 5, first, first + 15, 0x31), request);
    // Sender 6 continues at exactly the offset sender 5 had reached, so only the sender is wrong.
    // It also spoils the request of sender 5, whose remaining pieces no longer complete anything.
    EXPECT_FALSE(receiver.take(piece(kType, 6, 144, 159, 0x32), request));
    for (short first = 144; first < 288; first += 16)
        EXPECT_FALSE(receiver.take(piece(kType, 5, first, first + 15, 0x31), request));

    // Spans a sender cannot send honestly.
    EXPECT_FALSE(receiver.take(piece(kType, 5, 0, 287, 0x31), request));
    // A valid opening piece, false only because the request is not complete. It makes 16 the next
    // offset due, so the piece after it is refused for its span of 25 bytes, not for its place.
    EXPECT_FALSE(receiver.take(piece(kType, 5, 0, 15, 0x31), request));
    EXPECT_FALSE(receiver.take(piece(kType, 5, 16, 40, 0x31), request));
    EXPECT_FALSE(receiver.is_piece(piece(kType + 1, 5, 0, 15, 0)));
}

}  // namespace
