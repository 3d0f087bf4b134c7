/*
 * Checks how command-line arguments become a queue of file specifications, and how one option is
 * looked up among them. zebk_app_do_cmdline fills the queue, zebk_app_get_file takes from its
 * front, and files_left reads how many remain. The queue outlives a single call, so the tests
 * drain what they put in, and the first one counts on finding it empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "zeb/fsys.h"

namespace {

long files_left()
{
    // Both start at -1, so a call that wrote nothing would fail the check on action.
    short action = -1;
    long count = -1;
    zebk_app_get_files_count(&action, &count);
    EXPECT_EQ(action, 0);
    return count;
}

TEST(CommandLine, HandsOutFileArgumentsInOrder)
{
    char program[] = "prog";
    char first[] = "a.txt";
    char second[] = "dir/b";
    char* argv[] = {program, first, second, nullptr};
    EXPECT_EQ(zebk_app_get_file(), nullptr);
    zebk_app_do_cmdline(3, argv);
    EXPECT_EQ(files_left(), 2);

    const FILE_SPEC* file = zebk_app_get_file();
    ASSERT_NE(file, nullptr);
    // The dot does not split the name: a.txt stays whole and type stays empty.
    EXPECT_STREQ(file->directory, "");
    EXPECT_STREQ(file->name, "a.txt");
    EXPECT_STREQ(file->type, "");
    EXPECT_EQ(files_left(), 1);

    file = zebk_app_get_file();
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->directory, "dir/");
    EXPECT_STREQ(file->name, "b");
    EXPECT_STREQ(file->type, "");

    EXPECT_EQ(zebk_app_get_file(), nullptr);
    EXPECT_EQ(files_left(), 0);
}

TEST(CommandLine, LongArgumentsAreCutToTheFields)
{
    // The last slash splits the text before either part is cut: of 602 directory bytes the first
    // 260 remain, and of 3000 name bytes 256.
    std::string directory = std::string(300, 'd') + "/" + std::string(300, 'e') + "/";
    std::string argument = directory + std::string(3000, 'n');
    char program[] = "prog";
    char* argv[] = {program, argument.data()};
    zebk_app_do_cmdline(2, argv);
    const FILE_SPEC* file = zebk_app_get_file();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::string(file->directory), directory.substr(0, 260));
    EXPECT_EQ(std::string(file->name), std::string(256, 'n'));
    EXPECT_STREQ(file->type, "");
}

TEST(CommandLine, NoFileArguments)
{
    char program[] = "prog";
    char* argv[] = {program};
    zebk_app_do_cmdline(1, argv);
    EXPECT_EQ(files_left(), 0);
    EXPECT_EQ(zebk_app_get_file(), nullptr);
    zebk_app_do_cmdline(0, nullptr);
    EXPECT_EQ(files_left(), 0);
}

TEST(CommandLine, OptionMatchesOneArgumentExactly)
{
    char program[] = "prog";
    char option[] = "-zebrev";
    char file[] = "x";
    char after[] = "-late";
    char* argv[] = {program, option, file, after};
    // The count bounds the search, so -late at index 3 is found with 4 but not with 3; index 0 is
    // searched too.
    EXPECT_EQ(zebk_app_is_cmdoption("-zebrev", 3, argv), TRUE);
    EXPECT_EQ(zebk_app_is_cmdoption("prog", 3, argv), TRUE);
    EXPECT_EQ(zebk_app_is_cmdoption("-zeb", 3, argv), FALSE);
    EXPECT_EQ(zebk_app_is_cmdoption("-zebrevx", 3, argv), FALSE);
    EXPECT_EQ(zebk_app_is_cmdoption("-late", 3, argv), FALSE);
    EXPECT_EQ(zebk_app_is_cmdoption("-late", 4, argv), TRUE);
    EXPECT_EQ(zebk_app_is_cmdoption(nullptr, 4, argv), FALSE);
}

}  // namespace
