// The message boxes on a private server: what they show, how they close, and how the fatal box
// ends the process.
#include <gtest/gtest.h>

#include <string>

#include <X11/Intrinsic.h>
#include <X11/keysym.h>

#include "tests/support/gui/app_process.h"
#include "tests/support/gui/xserver.h"
#include "tests/xm/dialog/box_app.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "zeb/attr.h"
#include "zeb/dm.h"
#include "zeb/errmsg.h"
#include "zeb/win.h"

namespace {

using namespace std::chrono_literals;

using zeb::test::AppProcess;
using zeb::test::BoxReports;
using zeb::test::report_line;
using zeb::test::ShownBox;
using zeb::test::XServer;

// An id whose text is expected to contain "Bad value" when it is dispatched.
constexpr MSG_ID kBadValue = 0x01250001;
// Set before a box comes up. While the box is up its own topic applies, and reading 5 again after
// the call shows that the earlier topic was restored.
constexpr long kOutsideTopic = 5;

// Clicks the box's own OK button at the position the child reported, which closes the box.
void click_away(XServer& server, const ShownBox& box)
{
    zeb::test::move_pointer(server.display(), 0, box.ok.x, box.ok.y);
    zeb::test::click(server.display(), Button1);
}

// Lines of 49 letters and a line break, 1000 bytes in all.
std::string long_text()
{
    std::string text;
    // The length so far decides the next character: at 49 it is the line break, at 50 it is 'a' +
    // 24, which is 'y'. The result is well over the 256 bytes an application's text may have.
    while (text.size() < 1000)
        text += text.size() % 50 == 49 ? '\n' : static_cast<char>('a' + text.size() % 26);
    return text;
}

TEST(WarningBox, ShowsItsTextUntilItsButtonIsClickedAndComesBackTheSame)
{
    XServer server;
    AppProcess child([] {
        zeb::test::start_box_app();
        // Called before each box, because the post call returns only when the box has been closed
        // and nothing after it could report what was shown.
        zeb::test::report_boxes();
        zebv_win_set_dm_help_topic(kOutsideTopic);
        zebv_dm_post_warning_va("disk %s is %d%% full", "home", 97);
        report_line("returned, topic " + std::to_string(zebv_win_get_dm_help_topic()));
        zeb::test::report_boxes();
        zebv_dm_post_warning_va("%s", "again");
        report_line("returned again");
    });
    BoxReports boxes(child);

    const auto first = boxes.next();
    ASSERT_TRUE(first.has_value()) << child.errors();
    EXPECT_EQ(first->text, "disk home is 97% full");
    EXPECT_EQ(first->topic, HELP_TOPIC_WARNING);
    const auto windows = zeb::test::windows_named(server.display(), "Warning");
    ASSERT_EQ(windows.size(), 1u);
    // The box is already up here, so the line's absence for 100 ms shows that the call is still
    // waiting for the button.
    EXPECT_FALSE(child.expect("returned, topic 5", 100ms));
    click_away(server, *first);
    EXPECT_TRUE(child.expect("returned, topic 5"));

    const auto second = boxes.next();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->text, "again");
    // The same window id as before means that the second warning reuses the first one's shell and
    // does not build another.
    EXPECT_EQ(zeb::test::windows_named(server.display(), "Warning"), windows);
    click_away(server, *second);
    EXPECT_TRUE(child.expect("returned again"));
    EXPECT_EQ(child.wait_exit(), 0);
    EXPECT_EQ(child.errors(), "");
}

// A box with one button takes Escape as that button, as a box with Cancel takes it as Cancel.
TEST(NoteBox, ClosesOnEscape)
{
    XServer server;
    AppProcess child([] {
        zeb::test::start_box_app();
        zeb::test::report_boxes();
        zebv_dm_post_note_va("%s", "noted");
        report_line("returned");
    });
    BoxReports boxes(child);
    const auto note = boxes.next();
    ASSERT_TRUE(note.has_value()) << child.errors();
    // The pointer is put into the box first, so that the key reaches it when the keyboard focus
    // follows the pointer.
    zeb::test::move_pointer(server.display(), 0, note->ok.x, note->ok.y);
    zeb::test::type_key(server.display(), XK_Escape);
    EXPECT_TRUE(child.expect("returned"));
    EXPECT_EQ(child.wait_exit(), 0);
    EXPECT_EQ(child.errors(), "");
}

// An application's text over 256 bytes is a fatal error, whose box ends the process.
TEST(MessageBoxes, ShowTheFormatUnderAttribute13008AndRefuseLongTexts)
{
    XServer server;
    AppProcess child([] {
        zeb::test::start_box_app();
        zeb::test::report_boxes();
        // With the attribute set, the format itself is the text: "%d%% of %s" appears as it stands
        // and the arguments are not used.
        zebk_vobj_set_attr(nullptr, ATTR_MSG_NO_FORMAT, 1);
        zebv_dm_post_note_va("%d%% of %s", 3, "nothing");
        // Formatting has to be on again for the next step, since otherwise the text would be the
        // two characters "%s" and not too long at all.
        zebk_vobj_set_attr(nullptr, ATTR_MSG_NO_FORMAT, 0);
        zeb::test::report_boxes();
        zebv_dm_post_error_va("%s", long_text().c_str());
        report_line("survived");
    });
    BoxReports boxes(child);
    const auto note = boxes.next();
    ASSERT_TRUE(note.has_value()) << child.errors();
    EXPECT_EQ(note->text, "%d%% of %s");
    EXPECT_EQ(note->topic, HELP_TOPIC_NOTE);
    click_away(server, *note);

    const auto fatal = boxes.next();
    ASSERT_TRUE(fatal.has_value()) << child.errors();
    // The refused text comes up as a fatal box in place of the error box that was asked for, so no
    // window named "Error" may exist.
    EXPECT_EQ(zeb::test::windows_named(server.display(), "Fatal").size(), 1u);
    EXPECT_EQ(zeb::test::windows_named(server.display(), "Error").size(), 0u);
    click_away(server, *fatal);
    EXPECT_EQ(child.wait_exit(), 1);
    // The line would mean that the call with the long text had returned to the application.
    for (const std::string& line : child.lines())
        EXPECT_NE(line, "survived");
}

// The two ways to the fatal box: posting it outright, or dispatching an error message of fatal
// severity. Both must show the same window and end the process with status 1.
enum class FatalRoad { direct, dispatched };

class FatalBox : public testing::TestWithParam<FatalRoad> {};

TEST_P(FatalBox, WaitsForItsButtonAndThenEndsTheProcessAsAFailure)
{
    XServer server;
    // Copied into the child's function, which has to take the same way as the checks below.
    const FatalRoad road = GetParam();
    AppProcess child([road] {
        zeb::test::start_box_app();
        zeb::test::report_boxes();
        if (road == FatalRoad::direct)
            zebv_dm_post_fatal_exit_va("lost %d of %s", 7, "9");
        else
            zebv_errmsg_dispatch(nullptr, SEV_FATAL, kBadValue, "app.cpp", 10);
        report_line("survived");
    });
    BoxReports boxes(child);
    const auto box = boxes.next();
    ASSERT_TRUE(box.has_value()) << child.errors();
    if (road == FatalRoad::direct)
        EXPECT_EQ(box->text, "lost 7 of 9");
    else
        EXPECT_NE(box->text.find("Bad value"), std::string::npos) << box->text;
    EXPECT_EQ(box->topic, HELP_TOPIC_FATAL);
    EXPECT_EQ(zeb::test::windows_named(server.display(), "Fatal").size(), 1u);
    // The process must not end by itself while the box waits for its button.
    EXPECT_FALSE(child.wait_exit(100ms).has_value());
    click_away(server, *box);
    EXPECT_EQ(child.wait_exit(), 1);
    // The last line has to be one that starts with "ok ", so nothing was reported after it,
    // "survived" included.
    EXPECT_EQ(child.lines().back().rfind("ok ", 0), 0u);
    EXPECT_EQ(child.errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Roads, FatalBox, testing::Values(FatalRoad::direct, FatalRoad::dispatched),
                         [](const testing::TestParamInfo<FatalRoad>& road) {
                             // The names replace the default indices 0 and 1 in the test names,
                             // where only letters, digits and underscores may be used.
                             return road.param == FatalRoad::direct ? "Direct" : "Dispatched";
                         });

// While the message box is up, a second request for it ends the process.
void post_message_again(XtPointer, XtIntervalId*)
{
    // The first runs may come before the box is managed, and a request made then would not be a
    // second one. Such a run only rearms the timer and tries again 20 ms later.
    if (XtIsManaged(zeb::zebxi_fatal_box()))
        zebv_dm_post_message_va("second %s", "request");
    XtAppAddTimeOut(zeb_context, 20, &post_message_again, nullptr);
}

TEST(MessageBox, ARequestWhileItIsUpEndsTheProcess)
{
    XServer server;
    AppProcess child([] {
        zeb::test::start_box_app();
        // Armed ahead of the call below, which holds this function until the box is closed. The
        // timer then fires while the box is up.
        XtAppAddTimeOut(zeb_context, 20, &post_message_again, nullptr);
        zebv_dm_post_message_va("first");
        report_line("returned");
    });
    // Nobody clicks in this test, so the exit can only come from the second request, whose
    // formatted text ends the error line.
    EXPECT_EQ(child.wait_exit(), 1);
    EXPECT_EQ(child.errors(), "Recursive call to msg or fatal: second request\n");
}

// Returns the earliest answer line, or an empty string if there is none yet.
std::string first_answer(AppProcess& child)
{
    for (const std::string& line : child.lines()) {
        if (line.rfind("answer ", 0) == 0)
            return line;
    }
    return "";
}

TEST(AskBox, AnswersWithTheButtonChosenTheHelpKeyLeavesItUpTheCancelKeyAnswersTwo)
{
    XServer server;
    AppProcess child([] {
        zeb::test::start_box_app();
        zeb::test::report_boxes();
        // The first button answers 0, which is what the test expects after clicking it.
        const int saved = zebv_dm_post_ask_va("Save", "Discard", nullptr, "Save %s?", "notes");
        report_line("answer " + std::to_string(saved));
        zeb::test::report_boxes();
        const int cancelled = zebv_dm_post_ask_va(nullptr, nullptr, nullptr, "Really?");
        report_line("answer " + std::to_string(cancelled));
    });
    BoxReports boxes(child);
    const auto save = boxes.next();
    ASSERT_TRUE(save.has_value()) << child.errors();
    EXPECT_EQ(save->text, "Save notes?");
    EXPECT_EQ(save->topic, HELP_TOPIC_ASK);
    EXPECT_EQ(zeb::test::windows_named(server.display(), "Confirmation").size(), 1u);
    // Help must leave the box open. If the key had closed it, the click would come too late and
    // the first answer could differ from 0.
    zeb::test::type_key(server.display(), XK_F1);
    click_away(server, *save);
    EXPECT_TRUE(child.expect("answer 0"));
    EXPECT_EQ(first_answer(child), "answer 0");

    const auto really = boxes.next();
    ASSERT_TRUE(really.has_value());
    EXPECT_EQ(really->text, "Really?");
    // Escape counts as Cancel, which answers 2 here although no button label was given.
    zeb::test::type_key(server.display(), XK_Escape);
    EXPECT_TRUE(child.expect("answer 2"));
    EXPECT_EQ(child.wait_exit(), 0);
    EXPECT_EQ(child.errors(), "");
}

}  // namespace
