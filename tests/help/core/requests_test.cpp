// Display and search requests reach the viewer, under the busy cursor of a running toolkit.
#include <gtest/gtest.h>

#include <cstdio>

#include "help/core/services.h"
#include "tests/help/core/fake_services.h"
#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "tests/xm/support/running_toolkit.h"
#include "zeb/help.h"

namespace {

zeb::test::ToolkitOptions bare_server()
{
    // The tests here need the toolkit running, but no window manager on its server.
    zeb::test::ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

TEST(HelpRequests, ReachTheViewerWithTheirTopicAndKeyword)
{
    zeb::test::RunningToolkit toolkit{bare_server()};
    zeb::test::ScratchDir scratch;
    scratch.file("manual.csc");
    zeb::test::FakeServices services;
    FILE_SPEC file{};
    // The directory stays empty, so the bare name has to be found by the search for help files.
    std::snprintf(file.name, sizeof file.name, "manual");
    HELP_HANDLE help = zeb_help_open_helpfile(&file, HELP_OPEN_NO_MENU_ASSOC);
    ASSERT_NE(help, nullptr);

    zeb::test::ErrorCapture errors;
    zeb_help_display_topic(help, 7);
    // Topic 0 is refused with the one error expected below, and no call reaches the services.
    zeb_help_display_topic(help, 0);  // refused
    zeb_help_search_topic(help, 5, nullptr);
    EXPECT_EQ(zebv_help_search_topic(help, 6, "key"), zebvi_help_get_hpinfo(help));
    int code = 0;
    // Called directly, the search takes topic 0 where the display request did not; it sets the
    // code to 12 and still reaches the viewer.
    helpi_search(&help, 0, &code);
    EXPECT_EQ(code, 12);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x00210000});

    const auto& calls = services.calls();
    // The open comes first, then one display and three searches; a null keyword arrives as an
    // empty string.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].what, "display");
    EXPECT_EQ(calls[1].topic, 7);
    EXPECT_EQ(calls[2].what, "search");
    EXPECT_EQ(calls[2].topic, 5);
    EXPECT_EQ(calls[2].keyword, "");
    EXPECT_EQ(calls[3].keyword, "key");
    EXPECT_EQ(calls[4].topic, 0);
    EXPECT_EQ(calls[4].keyword, "");
    zeb_help_close_helpfile(help);
}

}  // namespace
