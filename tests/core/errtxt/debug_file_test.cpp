/*
 * Checks the debug output, which zebv_debug_printf_va writes only to a file that already exists.
 * Each case works in a StartupDir, which is the current directory when the case begins. The first
 * line of a run replaces what the file held and later lines are added; a file that is absent or
 * cannot be written is passed over without a message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "tests/support/errors.h"
#include "tests/support/startup_dir.h"
#include "zeb/attr.h"
#include "zeb/errtxt.h"

namespace {

using zeb::test::StartupDir;

TEST(DebugFile, IsNeverCreated)
{
    const StartupDir dir;
    zeb::test::ErrorCapture errors;
    zebv_debug_printf_va("line %d", 1);
    EXPECT_FALSE(dir.exists("debug"));
    EXPECT_TRUE(errors.seen().empty());
}

TEST(DebugFile, FirstLineOfTheRunReplacesTheFileAndLaterLinesAppend)
{
    const StartupDir dir;
    dir.write("debug", "left from an earlier run\n");
    zebv_debug_printf_va("first %d", 1);
    // The newline is added by the call, not by the format.
    EXPECT_EQ(dir.read("debug"), "first 1\n");
    zebv_debug_printf_va("second %s", "line");
    EXPECT_EQ(dir.read("debug"), "first 1\nsecond line\n");
}

TEST(DebugFile, IsWrittenInTheStartupDirectoryAndTheCurrentOneIsKept)
{
    const StartupDir dir;
    // An empty file is enough to switch the output on.
    dir.write("debug", "");
    std::filesystem::create_directory("elsewhere");
    // From here on the current directory differs from the start-up one, so a path resolved against
    // the wrong one would miss the file.
    std::filesystem::current_path("elsewhere");
    const auto here = std::filesystem::current_path();
    zebv_debug_printf_va("from %s", "elsewhere");
    EXPECT_EQ(dir.read("debug"), "from elsewhere\n");
    EXPECT_FALSE(dir.exists("elsewhere/debug"));
    EXPECT_EQ(std::filesystem::current_path(), here);
}

TEST(DebugFile, DirectoriesAndReadOnlyFilesAreLeftAlone)
{
    const StartupDir dir;
    zeb::test::ErrorCapture errors;
    std::filesystem::create_directory("debug");
    zebv_debug_printf_va("into a directory");
    EXPECT_TRUE(std::filesystem::is_empty("debug"));

    dir.write("locked", "kept\n");
    ASSERT_EQ(::chmod("locked", 0444), 0);
    zebv_debug_set_filename("locked");
    zebv_debug_printf_va("into a read-only file");
    EXPECT_EQ(dir.read("locked"), "kept\n");
    EXPECT_TRUE(errors.seen().empty());
}

TEST(DebugFile, NameComesFromTheAttribute)
{
    const StartupDir dir;
    EXPECT_STREQ(zebv_debug_get_filename(), "debug");
    dir.write("trace.log", "");
    // Attributes are long values, so the name travels as the address of its string.
    zebk_vobj_set_attr(nullptr, ATTR_DEBUG_FILENAME, reinterpret_cast<long>("trace.log"));
    EXPECT_STREQ(reinterpret_cast<const char*>(zebk_vobj_get_attr(nullptr, ATTR_DEBUG_FILENAME)),
                 "trace.log");
    zebv_debug_printf_va("traced");
    EXPECT_EQ(dir.read("trace.log"), "traced\n");

    // The temporary string is gone after this statement, so the name read back next must be a
    // copy, cut to 255 characters.
    zebv_debug_set_filename(std::string(300, 'd').c_str());
    EXPECT_EQ(std::string(zebv_debug_get_filename()), std::string(255, 'd'));
    zebv_debug_set_filename(nullptr);
    EXPECT_STREQ(zebv_debug_get_filename(), "debug");
}

}  // namespace
