// Print windows as far as window creation owns them: the temporary file's name and a failed
// document that leaves nothing behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include "print/spool.h"
#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "xm/window/create.h"
#include "zeb/print.h"
#include "zeb/registry.h"

namespace {

// The cases compare this count before and after a call, so it does not matter which windows are
// registered anyway.
int registered_windows()
{
    ANY_ITERATOR iterator;
    zebv_any_list_start(&iterator);
    int count = 0;
    while (zebv_any_list_next(&iterator, nullptr, 0) != nullptr)
        ++count;
    return count;
}

TEST(PrintWindow, TemporaryFileIsOneNamePerProcessInAPrivateDirectory)
{
    zeb::test::ScratchDir scratch;
    // The directory must be set before the name is asked for, since the name is expected to lie
    // inside it.
    setenv("TMPDIR", scratch.path().c_str(), 1);
    const char* name = zeb::temporary_print_name();
    ASSERT_NE(name, nullptr);
    // Two char pointers are compared by address here, so the second call must hand back the very
    // same string.
    EXPECT_EQ(zeb::temporary_print_name(), name);
    const std::string path = name;
    // A search from the end limited to position 0 can match only at the start, so this tests for a
    // prefix.
    EXPECT_EQ(path.rfind(scratch.path() + "/zeb", 0), 0U) << path;
    const std::string folder = path.substr(0, path.rfind('/'));
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits and leaves the permissions, which must admit the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    // Nothing is made until the driver writes the document.
    EXPECT_NE(stat(path.c_str(), &info), 0);
}

TEST(PrintWindow, FailedDocumentLeavesNoWindowAndKeepsTheName)
{
    zeb::test::ScratchDir scratch;
    setenv("TMPDIR", scratch.path().c_str(), 1);
    const int before = registered_windows();
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_print_create_win(nullptr, "Report"), nullptr);
    EXPECT_EQ(registered_windows(), before);
    ASSERT_NE(wox_print_filename, nullptr);
    // The text is copied so that a change made by the second call would show.
    const std::string first = wox_print_filename;
    EXPECT_EQ(zebk_print_create_win(nullptr, "Again"), nullptr);
    EXPECT_EQ(first, wox_print_filename);
    EXPECT_EQ(registered_windows(), before);
}

TEST(PrintWindow, NamedFileIsKept)
{
    char name[] = "/somewhere/out.ps";
    wox_print_filename = name;
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_print_create_win(nullptr, nullptr), nullptr);
    // This compares addresses: the variable must still point to the caller's own array.
    EXPECT_EQ(wox_print_filename, name);
}

}  // namespace
