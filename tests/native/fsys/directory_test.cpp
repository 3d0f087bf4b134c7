/*
 * Exercises the calls that read, change, convert, save and restore the current directory,
 * comparing their results with getcwd. The tests work on process-wide state: the current directory
 * itself, one saved directory and one start-up directory held behind the calls. Constructing a
 * ScratchDir makes it the current directory, so relative names resolve inside it. Saving must come
 * before restoring. The first successful start-up call records the directory and later ones return
 * there, so the start-up tests need a process where none is recorded yet.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "zeb/fsys.h"
#include "zeb/memory.h"

namespace {

constexpr MSG_ID kOutOfMemory = 0x00510000;
constexpr MSG_ID kFailedToAccessDirectory = 0x01540002;
constexpr MSG_ID kNothingSaved = 0x00348A50;

// Gives an empty text when getcwd fails, which cannot equal the absolute paths it is compared
// with.
std::string cwd()
{
    char path[PATH_MAX];
    return getcwd(path, sizeof path) != nullptr ? path : "";
}

TEST(Directory, CurrentAndDefault)
{
    const zeb::test::ScratchDir scratch;
    scratch.dir("sub");
    char dir[FILE_SPEC_DIR_SIZE];
    zebk_fsys_get_default_dir(dir);
    EXPECT_STREQ(dir, ".");
    ASSERT_EQ(zebk_fsys_get_dir(dir), TRUE);
    EXPECT_EQ(std::string(dir), scratch.path());

    // An empty name succeeds without moving. After the failed call sub is still found, so a
    // failure leaves the current directory alone too.
    EXPECT_EQ(zebk_fsys_set_dir(""), TRUE);
    EXPECT_EQ(cwd(), scratch.path());
    EXPECT_EQ(zebk_fsys_set_dir("missing"), FALSE);
    EXPECT_EQ(zebk_fsys_set_dir("sub"), TRUE);
    EXPECT_EQ(cwd(), scratch.at("sub"));
}

TEST(Directory, PathsOfAllTheirBytesFit)
{
    const zeb::test::ScratchDir scratch;
    // One byte of the field is left for the terminating null, so this is the longest path that
    // fits; the directory made further down, one byte longer, must be refused.
    const std::string longest = scratch.dir_of_length(FILE_SPEC_DIR_SIZE - 1);
    ASSERT_EQ(chdir(longest.c_str()), 0);
    char dir[FILE_SPEC_DIR_SIZE];
    ASSERT_EQ(zebk_fsys_get_dir(dir), TRUE);
    EXPECT_EQ(std::string(dir), longest);

    zeb::test::ErrorCapture errors;
    ASSERT_EQ(zebk_fsys_save_dir(), TRUE);
    ASSERT_EQ(zebk_fsys_set_dir_startup(), TRUE);
    // Moving to the root first makes the return visible; otherwise a restore that did nothing
    // would pass.
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(zebk_fsys_restore_dir(), TRUE);
    EXPECT_EQ(cwd(), longest);
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(zebk_fsys_set_dir_startup(), TRUE);
    EXPECT_EQ(cwd(), longest);
    EXPECT_TRUE(errors.seen().empty());

    const std::string deeper = scratch.dir_of_length(FILE_SPEC_DIR_SIZE);
    ASSERT_EQ(chdir(deeper.c_str()), 0);
    EXPECT_EQ(zebk_fsys_get_dir(dir), FALSE);
}

TEST(Directory, ConvertGivesTheCanonicalPathAndStaysPut)
{
    const zeb::test::ScratchDir scratch;
    scratch.dir("sub");
    scratch.link("sub", "alias");
    const std::string sub = scratch.at("sub");
    struct Case {
        const char* dir;
        std::string path;
    };
    // The third case goes into sub, back out and through the link, so both dots and links must be
    // resolved; the empty name means the current directory.
    const Case cases[] = {
        {"sub", sub}, {"alias/", sub}, {"./sub/../alias/.", sub}, {"", scratch.path()}, {"/", "/"}};
    for (const Case& c : cases) {
        char text[PATH_MAX];
        EXPECT_EQ(zebk_fsys_convert_dir_to_str(c.dir, text, sizeof text), TRUE) << c.dir;
        EXPECT_EQ(std::string(text), c.path);
        EXPECT_EQ(cwd(), scratch.path());
    }

    char text[PATH_MAX];
    // The size given must count the terminating null: a path of n bytes fails with n and fits with
    // n + 1.
    const long length = static_cast<long>(sub.size());
    EXPECT_EQ(zebk_fsys_convert_dir_to_str("sub", text, length), FALSE);
    EXPECT_EQ(zebk_fsys_convert_dir_to_str("sub", text, length + 1), TRUE);
    EXPECT_EQ(zebk_fsys_convert_dir_to_str("missing", text, sizeof text), FALSE);
    scratch.file("plain");
    EXPECT_EQ(zebk_fsys_convert_dir_to_str("plain", text, sizeof text), FALSE);
    EXPECT_EQ(cwd(), scratch.path());

    char dir[FILE_SPEC_DIR_SIZE];
    EXPECT_EQ(zebk_fsys_convert_str_to_dir("alias", dir), TRUE);
    EXPECT_EQ(std::string(dir), sub);
}

TEST(Directory, ConvertReturnsToACurrentDirectoryOfAnyLength)
{
    const zeb::test::ScratchDir scratch;
    // The scratch path fits in text but the current directory does not, as the refusal for the dot
    // shows, so the way back cannot depend on a path of field size.
    const std::string deep = scratch.dir_of_length(3000);
    ASSERT_EQ(chdir(deep.c_str()), 0);
    char text[FILE_SPEC_DIR_SIZE];
    EXPECT_EQ(zebk_fsys_convert_dir_to_str(scratch.path().c_str(), text, sizeof text), TRUE);
    EXPECT_EQ(std::string(text), scratch.path());
    EXPECT_EQ(cwd(), deep);
    EXPECT_EQ(zebk_fsys_convert_dir_to_str(".", text, sizeof text), FALSE);
    EXPECT_EQ(cwd(), deep);
}

TEST(Directory, RestoreReturnsToTheSavedDirectoryOnce)
{
    const zeb::test::ScratchDir scratch;
    scratch.dir("first");
    scratch.dir("second");
    zeb::test::ErrorCapture errors;
    ASSERT_EQ(chdir("first"), 0);
    EXPECT_EQ(zebk_fsys_save_dir(), TRUE);
    ASSERT_EQ(chdir("../second"), 0);
    // A second save replaces the first instead of stacking on it, and a successful restore uses
    // the saved directory up.
    EXPECT_EQ(zebk_fsys_save_dir(), TRUE);
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(zebk_fsys_restore_dir(), TRUE);
    EXPECT_EQ(cwd(), scratch.at("second"));
    EXPECT_TRUE(errors.seen().empty());

    EXPECT_EQ(zebk_fsys_restore_dir(), FALSE);
    ASSERT_EQ(errors.seen().size(), 1u);
    EXPECT_EQ(errors.seen()[0].id, kNothingSaved);
    EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
    EXPECT_EQ(cwd(), scratch.at("second"));
}

TEST(Directory, FailedRestoreForgetsTheSavedDirectory)
{
    const zeb::test::ScratchDir scratch;
    scratch.dir("gone");
    zeb::test::ErrorCapture errors;
    ASSERT_EQ(chdir("gone"), 0);
    ASSERT_EQ(zebk_fsys_save_dir(), TRUE);
    ASSERT_EQ(chdir(".."), 0);
    // The saved path no longer exists, so the restore has to fail; the second attempt then reports
    // that nothing is saved, not the access error again.
    ASSERT_EQ(rmdir("gone"), 0);
    EXPECT_EQ(zebk_fsys_restore_dir(), FALSE);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kFailedToAccessDirectory});
    EXPECT_EQ(zebk_fsys_restore_dir(), FALSE);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kFailedToAccessDirectory, kNothingSaved}));
}

TEST(Directory, UnreadableCurrentDirectoryIsReportedAndNothingSaved)
{
    const zeb::test::ScratchDir scratch;
    scratch.dir("kept");
    scratch.dir("gone");
    zeb::test::ErrorCapture errors;
    ASSERT_EQ(chdir("kept"), 0);
    ASSERT_EQ(zebk_fsys_save_dir(), TRUE);
    ASSERT_EQ(chdir("../gone"), 0);
    // Removing the directory the process stands in makes getcwd fail, while the process can still
    // move elsewhere.
    ASSERT_EQ(rmdir(scratch.at("gone").c_str()), 0);

    testing::internal::CaptureStderr();
    EXPECT_EQ(zebk_fsys_save_dir(), FALSE);
    EXPECT_EQ(zebk_fsys_set_dir_startup(), FALSE);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("getcwd"), std::string::npos);
    EXPECT_EQ(errors.ids(),
              (std::vector<MSG_ID>{kFailedToAccessDirectory, kFailedToAccessDirectory}));

    // The earlier save stands, and start-up is recorded by the next call that can read it.
    EXPECT_EQ(zebk_fsys_restore_dir(), TRUE);
    EXPECT_EQ(cwd(), scratch.at("kept"));
    EXPECT_EQ(zebk_fsys_set_dir_startup(), TRUE);
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(zebk_fsys_set_dir_startup(), TRUE);
    EXPECT_EQ(cwd(), scratch.at("kept"));
}

TEST(Directory, StartupIsRecordedOnceAndReturnedTo)
{
    const zeb::test::ScratchDir scratch;
    scratch.dir("start");
    scratch.dir("elsewhere");
    zeb::test::ErrorCapture errors;
    ASSERT_EQ(chdir("start"), 0);
    EXPECT_EQ(zebk_fsys_set_dir_startup(), TRUE);
    EXPECT_EQ(cwd(), scratch.at("start"));
    ASSERT_EQ(chdir("../elsewhere"), 0);
    // The first call only recorded start; this one moves back to it.
    EXPECT_EQ(zebk_fsys_set_dir_startup(), TRUE);
    EXPECT_EQ(cwd(), scratch.at("start"));

    ASSERT_EQ(chdir(".."), 0);
    ASSERT_EQ(rmdir("start"), 0);
    EXPECT_EQ(zebk_fsys_set_dir_startup(), FALSE);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kFailedToAccessDirectory});
    EXPECT_EQ(cwd(), scratch.path());
}

void* no_memory(unsigned long)
{
    return nullptr;
}
void* no_memory_again(void*, unsigned long)
{
    return nullptr;
}

TEST(Directory, SaveWithoutMemoryIsReported)
{
    // std::free stays in place so that memory obtained earlier can still be released; only
    // obtaining more fails.
    const ZEB_MEM_FUNCTIONS failing{no_memory, std::free, no_memory_again, no_memory};
    zebv_mem_set_functions(&failing);
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_fsys_save_dir(), FALSE);
    EXPECT_EQ(zebk_fsys_set_dir_startup(), FALSE);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kOutOfMemory, kOutOfMemory}));
}

}  // namespace
