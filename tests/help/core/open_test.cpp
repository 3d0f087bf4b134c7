// Finding, opening and closing help files, and the event hook of the first one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/help/core/fake_services.h"
#include "tests/help/runtime/problems.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/scratch_dir.h"
#include "zeb/attr.h"
#include "zeb/help.h"

namespace {

using zeb::test::ScratchDir;

FILE_SPEC spec(const std::string& directory, const std::string& name)
{
    FILE_SPEC file{};
    std::snprintf(file.directory, sizeof file.directory, "%s", directory.c_str());
    std::snprintf(file.name, sizeof file.name, "%s", name.c_str());
    return file;
}

std::string path_of(HELP_HANDLE help)
{
    const zeb::help::HelpInfo* info = zebvi_help_get_hpinfo(help);
    return info != nullptr && info->path != nullptr ? info->path : "";
}

TEST(HelpOpen, ANameWithAPathIsTakenAsItStands)
{
    ScratchDir scratch;
    scratch.dir("abs");
    scratch.file("abs/manual.csc");
    scratch.file("other.csc");
    zeb::test::FakeServices services;

    FILE_SPEC file = spec("", scratch.at("abs/manual.hlp"));
    HELP_HANDLE help = zeb_help_open_helpfile(&file, HELP_OPEN_NO_MENU_ASSOC);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(path_of(help), scratch.at("abs/manual.csc"));
    zeb_help_close_helpfile(help);

    // Missing there, it is not looked for anywhere else, though the current directory has it.
    scratch.file("manual.csc");
    file = spec(scratch.path(), scratch.at("abs/missing/manual.hlp"));
    EXPECT_EQ(zeb_help_open_helpfile(&file, 0), nullptr);
    file = spec(scratch.path(), "./other.hlp");
    help = zeb_help_open_helpfile(&file, 0);
    EXPECT_EQ(path_of(help), "./other.csc");
    zeb_help_close_helpfile(help);
}

TEST(HelpOpen, ABareNameIsSearchedForInOrder)
{
    ScratchDir scratch;
    for (const char* dir : {"spec", "h1", "h2", "z", "p"})
        scratch.dir(dir);
    ::setenv("HELP", (scratch.at("h1") + "::" + scratch.at("h2")).c_str(), 1);
    ::setenv("ZEBPATH", scratch.at("z").c_str(), 1);
    ::setenv("PATH", (";" + scratch.at("p")).c_str(), 1);
    zeb::test::FakeServices services;

    // Each file laid down takes precedence over those before it.
    const struct {
        const char* file;
        std::string found;
    } places[] = {
        {"p/manual.csc", scratch.at("p/manual.csc")},
        {"z/manual.csc", scratch.at("z/manual.csc")},
        {"h2/manual.csc", scratch.at("h2/manual.csc")},
        {"h1/manual.csc", scratch.at("h1/manual.csc")},
        {"manual.csc", "manual.csc"},
        {"spec/manual.csc", scratch.at("spec/manual.csc")},
    };
    FILE_SPEC file = spec(scratch.at("spec"), "manual.hlp");
    EXPECT_EQ(zeb_help_open_helpfile(&file, 0), nullptr);
    for (const auto& place : places) {
        scratch.file(place.file);
        HELP_HANDLE help = zeb_help_open_helpfile(&file, 0);
        EXPECT_EQ(path_of(help), place.found) << place.file;
        zeb_help_close_helpfile(help);
    }
}

// A name whose path with ".csc" passes 255 characters is not found, even where the path cut
// to that length names a file.
TEST(HelpOpen, APathTooLongForItsExtensionIsNotFound)
{
    ScratchDir scratch;
    const std::string dir = scratch.dir_of_length(250);
    scratch.file(dir.substr(scratch.path().size() + 1) + "/m.cs");
    zeb::test::FakeServices services;
    FILE_SPEC file = spec("", dir + "/m");
    EXPECT_EQ(zeb_help_open_helpfile(&file, 0), nullptr);
    EXPECT_TRUE(services.calls().empty());

    // A specification directory too long to join falls through to the search.
    scratch.file("m.csc");
    file = spec(dir, std::string(10, 'm'));
    scratch.file(std::string(10, 'm') + ".csc");
    HELP_HANDLE help = zeb_help_open_helpfile(&file, 0);
    EXPECT_EQ(path_of(help), std::string(10, 'm') + ".csc");
    zeb_help_close_helpfile(help);
}

// The close service is offered only a file that its open service was offered.
TEST(HelpOpen, AFailedOpenClosesOnlyWhatTheViewerOpened)
{
    ScratchDir scratch;
    scratch.file("manual.csc");
    zeb::test::FakeServices services;
    FILE_SPEC missing = spec(scratch.path(), "absent");
    EXPECT_EQ(zeb_help_open_helpfile(&missing, 0), nullptr);
    EXPECT_TRUE(services.calls().empty());

    services.open_result = 0;
    FILE_SPEC file = spec(scratch.path(), "manual");
    EXPECT_EQ(zeb_help_open_helpfile(&file, 0), nullptr);
    ASSERT_EQ(services.calls().size(), 2u);
    EXPECT_EQ(services.calls()[0].what, "open");
    EXPECT_EQ(services.calls()[1].what, "close");
    EXPECT_EQ(services.calls()[1].path, scratch.at("manual.csc"));
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK), 0);  // a failed open hooks nothing
}

TEST(HelpOpen, OnlyTheFirstFileOpenedIsHooked)
{
    ScratchDir scratch;
    scratch.file("manual.csc");
    zeb::test::FakeServices services;
    EXPECT_EQ(zeb_help_get_flavor(), 4);
    FILE_SPEC file = spec(scratch.path(), "manual");

    HELP_HANDLE first = zeb_help_open_helpfile(&file, 0);
    ASSERT_NE(first, nullptr);
    const long hook = zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK);
    EXPECT_EQ(hook, reinterpret_cast<long>(&help_hook));
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK_DATA), reinterpret_cast<long>(first));

    HELP_HANDLE second = zeb_help_open_helpfile(&file, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK_DATA), reinterpret_cast<long>(first));
    zeb_help_close_helpfile(first);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK), hook);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK_DATA), 0);
    // The hook stays, with no file, and passes every event on.
    EXPECT_EQ(help_hook(nullptr, nullptr, nullptr), TRUE);

    HELP_HANDLE third = zeb_help_open_helpfile(&file, 0);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK_DATA), 0);
    zeb_help_close_helpfile(third);
    zeb_help_close_helpfile(second);
}

TEST(HelpOpen, AnApplicationsOwnHookIsKept)
{
    ScratchDir scratch;
    scratch.file("manual.csc");
    const auto own = +[](void*, WINDOW, EVENT*) -> BOOLEAN { return TRUE; };
    zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK, reinterpret_cast<long>(own));
    zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK_DATA, 5);
    zeb::test::FakeServices services;
    FILE_SPEC file = spec(scratch.path(), "manual");
    HELP_HANDLE help = zeb_help_open_helpfile(&file, 0);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK), reinterpret_cast<long>(own));
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK_DATA), 5);
    zeb_help_close_helpfile(help);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK_DATA), 5);
}

// A closed handle is refused without its freed record being read.
TEST(HelpOpen, AClosedHandleIsNoLongerValid)
{
    ScratchDir scratch;
    scratch.file("manual.csc");
    zeb::test::FakeServices services;
    FILE_SPEC file = spec(scratch.path(), "manual");
    HELP_HANDLE help = zeb_help_open_helpfile(&file, 0);
    ASSERT_EQ(zebv_help_is_valid_info(help), TRUE);
    zeb_help_close_helpfile(help);
    EXPECT_EQ(zebv_help_is_valid_info(help), FALSE);
    EXPECT_EQ(zebvi_help_get_hpinfo(help), nullptr);

    zeb::test::ErrorCapture errors;
    zeb_help_close_helpfile(help);
    zebv_help_close_helpfile(help);
    zebv_help_display_topic(help, 5);
    EXPECT_EQ(zebv_help_search_topic(help, 5, "key"), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x01220001});
    ASSERT_EQ(services.calls().size(), 2u);  // its open and its one close
}

// Every allocation of an open may fail: the open then gives NULL and leaves nothing behind.
TEST(HelpOpen, SurvivesEachFailedAllocation)
{
    zeb::test::install_failing_allocator();
    ScratchDir scratch;
    scratch.file("manual.csc");
    zeb::test::ProblemCapture problems;
    // The associations report the allocations that fail under them.
    zeb::test::ErrorCapture errors;
    zeb::test::FakeServices services;
    FILE_SPEC file = spec(scratch.path(), "manual");
    zeb_help_close_helpfile(zeb_help_open_helpfile(&file, 0));  // lasting state: contexts, live set

    const long runs = zeb::test::for_each_failing_allocation([&] {
        HELP_HANDLE help = zebv_help_open_helpfile(&file, 0);
        // A failed open comes only from a failed allocation; one under the default menu
        // associations is reported and the file stays open.
        EXPECT_TRUE(help != nullptr || zeb::test::allocation_failed());
        zebv_help_close_helpfile(help);
    });
    EXPECT_GT(runs, 2);
}

}  // namespace
