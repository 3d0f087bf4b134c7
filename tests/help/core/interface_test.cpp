// The argument checks of the public help interface.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/window/record.h"
#include "tests/help/core/fake_services.h"
#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/window_records.h"
#include "zeb/help.h"

namespace {

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr MSG_ID kInvalidObject = 0x01220001;
constexpr MSG_ID kInvalidWindow = 0x01220002;
constexpr MSG_ID kBadValue = 0x01250001;

// One call with a bad argument and the single message it must cause. The call text only labels a
// failure.
struct Refusal {
    const char* call;
    std::function<void()> run;
    MSG_ID id;
};

// The recorder is a member, so it is in place before SetUp opens the file and still there when
// TearDown closes it. Both requests therefore reach the recorder and not a real viewer.
class HelpInterface : public testing::Test {
protected:
    void SetUp() override
    {
        // The file is created before the open, which names it without its extension.
        scratch_.file("manual.csc");
        std::snprintf(file_.name, sizeof file_.name, "manual");
        help_ = zeb_help_open_helpfile(&file_, HELP_OPEN_NO_MENU_ASSOC);
        // If the open fails, the test body is skipped, but TearDown still runs.
        ASSERT_NE(help_, nullptr);
        win_ = zeb::test::make_window(WK_TOPLEVEL, W_DOC);
        // A record that carries the magic but was never made by the toolkit.
        forged_.head.magic = WINDOW_MAGIC;
        // A record that points to itself looks like a real handle by its fields. It was never
        // opened, so the functions must refuse it on other grounds than its contents.
        forged_help_.self = &forged_help_;
    }
    void TearDown() override { zeb_help_close_helpfile(help_); }

    zeb::test::ScratchDir scratch_;
    zeb::test::FakeServices services_;
    FILE_SPEC file_{};
    HELP_HANDLE help_ = nullptr;
    WINDOW win_ = nullptr;
    zeb::WindowRecord forged_{};
    zeb::help::HelpHandle forged_help_{};
};

TEST_F(HelpInterface, RefusesBadArgumentsInOrder)
{
    const HELP_HANDLE forged = reinterpret_cast<HELP_HANDLE>(&forged_help_);
    const WINDOW fake = reinterpret_cast<WINDOW>(&forged_);
    EVENT event{};
    // The rules differ in places. A null help handle counts as an invalid object, not as a null
    // handle. A null window is a null handle for most calls but an invalid window for beginning
    // object-click mode, and setting a menu association allows it, so there only the tag 0 is
    // refused. A resource id of 0 is reported as a null handle.
    const Refusal refusals[] = {
        {"open", [&] { EXPECT_EQ(zeb_help_open_helpfile(nullptr, 0), nullptr); }, kNullHandle},
        {"close", [&] { zeb_help_close_helpfile(forged); }, kInvalidObject},
        {"display", [&] { zeb_help_display_topic(nullptr, 5); }, kInvalidObject},
        {"display 0", [&] { zeb_help_display_topic(help_, 0); }, kNullHandle},
        {"search", [&] { zeb_help_search_topic(forged, 5, "a"); }, kInvalidObject},
        {"set menu", [&] { zeb_help_set_menu_assoc(forged, win_, 1, 5, 0); }, kInvalidObject},
        {"set menu win", [&] { zeb_help_set_menu_assoc(help_, fake, 1, 5, 0); }, kInvalidWindow},
        {"set menu tag", [&] { zeb_help_set_menu_assoc(help_, nullptr, 0, 5, 0); }, kBadValue},
        {"get menu", [&] { EXPECT_EQ(zeb_help_get_menu_assoc(forged, win_, 1), 0); },
         kInvalidObject},
        {"get menu null", [&] { zeb_help_get_menu_assoc(help_, nullptr, 1); }, kNullHandle},
        {"get menu win", [&] { zeb_help_get_menu_assoc(help_, fake, 1); }, kInvalidWindow},
        {"get menu tag", [&] { zeb_help_get_menu_assoc(help_, win_, -3); }, kBadValue},
        {"set win", [&] { zeb_help_set_win_assoc(forged, win_, 5, 0); }, kInvalidObject},
        {"set win null", [&] { zeb_help_set_win_assoc(help_, nullptr, 5, 0); }, kNullHandle},
        {"set win bad", [&] { zeb_help_set_win_assoc(help_, fake, 5, 0); }, kInvalidWindow},
        {"get win", [&] { zeb_help_get_win_assoc(forged, win_); }, kInvalidObject},
        {"get win null", [&] { zeb_help_get_win_assoc(help_, nullptr); }, kNullHandle},
        {"get win bad", [&] { zeb_help_get_win_assoc(help_, fake); }, kInvalidWindow},
        {"assoc all", [&] { zeb_help_assoc_all(forged, win_, 5, nullptr); }, kInvalidObject},
        {"assoc all null", [&] { zeb_help_assoc_all(help_, nullptr, 5, nullptr); }, kNullHandle},
        {"assoc all bad", [&] { zeb_help_assoc_all(help_, fake, 5, nullptr); }, kInvalidWindow},
        {"assoc all id", [&] { zeb_help_assoc_all(help_, win_, 0, nullptr); }, kNullHandle},
        {"disassoc", [&] { zeb_help_disassoc_all(forged, win_); }, kInvalidObject},
        {"disassoc null", [&] { zeb_help_disassoc_all(help_, nullptr); }, kNullHandle},
        {"disassoc bad", [&] { zeb_help_disassoc_all(help_, fake); }, kInvalidWindow},
        {"begin", [&] { zeb_help_begin_objclick(forged, win_, 0); }, kInvalidObject},
        {"begin null", [&] { zeb_help_begin_objclick(help_, nullptr, 0); }, kInvalidWindow},
        {"begin bad", [&] { zeb_help_begin_objclick(help_, fake, 0); }, kInvalidWindow},
        {"end", [&] { zeb_help_end_objclick(forged); }, kInvalidObject},
        {"event", [&] { EXPECT_EQ(zeb_help_process_event(forged, win_, &event), 0); },
         kInvalidObject},
        {"event null win", [&] { zeb_help_process_event(help_, nullptr, &event); }, kNullHandle},
        {"event bad win", [&] { zeb_help_process_event(help_, fake, &event); }, kInvalidWindow},
        {"event null", [&] { zeb_help_process_event(help_, win_, nullptr); }, kNullHandle},
    };
    for (const Refusal& refusal : refusals) {
        // A new capture for each call keeps the messages apart, and comparing the whole list also
        // fails a call that reports twice or goes on to a second check.
        zeb::test::ErrorCapture errors;
        refusal.run();
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{refusal.id}) << refusal.call;
    }
    // The one call recorded is the open made in SetUp, so no refused request reached the viewer.
    EXPECT_EQ(services_.calls().size(), 1u);  // its open; no display, search or close
}

TEST_F(HelpInterface, PassesGoodArgumentsOnWithoutAWord)
{
    zeb::test::ErrorCapture errors;
    // With a null window the topic applies to the whole application, so this is a good argument
    // here, unlike in the matching get function.
    zeb_help_set_menu_assoc(help_, nullptr, 32451, 5, 0);
    zeb_help_set_menu_assoc(help_, win_, 32451, 5, 0);
    zeb_help_get_menu_assoc(help_, win_, 32451);
    zeb_help_set_win_assoc(help_, win_, 5, 0);
    zeb_help_get_win_assoc(help_, win_);
    zeb_help_disassoc_all(help_, win_);
    // Ending the mode when it was never begun is allowed and reports nothing.
    zeb_help_end_objclick(help_);
    EXPECT_TRUE(errors.ids().empty());
}

// Uses no fixture, because the recorder attaches the services as soon as it is constructed and the
// flavor would no longer be 0. For the same reason the test needs a process in which they are not
// yet attached.
TEST(HelpFlavor, IsZeroUntilTheServicesAreAttached)
{
    EXPECT_EQ(zeb_help_get_flavor(), 0);
    zebv_help_initialize();
    EXPECT_EQ(zeb_help_get_flavor(), HELP_FLAVOR_IN_PROCESS);
    zebv_help_terminate();
    EXPECT_EQ(zebv_help_get_flavor(), 0);
}

}  // namespace
