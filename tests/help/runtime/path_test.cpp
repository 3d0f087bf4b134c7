/*
 * Checks how help paths are joined, given a new extension and searched for along directory lists.
 * The joining and extension tests compare strings only, with tables of inputs and expected paths,
 * while the search test creates real directories and files. Results that do not fit a 256-byte
 * path buffer must be refused with the output left as it was.
 */
#include "help/runtime/path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

// A null or empty part is left out together with its separator, and a separator already present in
// a part is not doubled.
struct Built {
    const char* directory;
    const char* name;
    const char* extension;
    const char* version;
    const char* path;
};

TEST(HelpPaths, BuildFilenameJoinsThePartsThatAreGiven)
{
    constexpr Built cases[] = {
        {"/usr/doc", "manual", "csc", nullptr, "/usr/doc/manual.csc"},
        {"/usr/doc/", "/manual", ".csc", nullptr, "/usr/doc/manual.csc"},
        {"", "manual", nullptr, "2", "manual;2"},
        {nullptr, "manual", "", ";3", "manual;3"},
        {"dir", "", "csa", nullptr, "dir/.csa"},
    };
    for (const Built& c : cases) {
        // The old content shows that the path replaces what is in the buffer instead of being
        // appended to it.
        char out[256] = "junk";
        build_filename(out, c.directory, c.name, c.extension, c.version);
        EXPECT_STREQ(out, c.path) << c.name;
    }
}

TEST(HelpPaths, MakePathRefusesPairsTooLongToJoin)
{
    char out[256] = "untouched";
    const std::string dir200(200, 'd');
    // 200 + 1 + 60 is 261 characters, more than the buffer holds; with 52 the sum is 253, which
    // fits with its NUL.
    EXPECT_EQ(helpu_make_path(out, dir200.c_str(), std::string(60, 'n').c_str()), nullptr);
    EXPECT_STREQ(out, "untouched");
    EXPECT_EQ(helpu_make_path(out, dir200.c_str(), std::string(52, 'n').c_str()), out);
    EXPECT_EQ(std::string(out).size(), 253u);
}

struct Changed {
    const char* path;
    const char* extension;
    const char* result;  // NULL: refused
};

TEST(HelpPaths, ChangeExtensionReplacesTheLastComponentsExtension)
{
    // 252 characters and ".csc" make 256, one too many once the NUL is added. The second name fits
    // with ".h" at 255, but its stem of 253 makes 257 with the new extension.
    const std::string long_name(252, 'n');
    const std::string long_with_extension = std::string(253, 'n') + ".h";
    const Changed cases[] = {
        {"/usr/doc/manual.hlp", ".csc", "/usr/doc/manual.csc"},
        {"manual", ".csc", "manual.csc"},
        {"a.b/c", ".csc", "a.b/c.csc"},
        {"manual.x.hlp", "csa", "manual.x.csa"},
        // Drive and backslash separators keep the name beside them.
        {"a:b", ".csc", "a:b.csc"},
        {"dir\\b.hlp", ".csc", "dir\\b.csc"},
        // Two characters ending in a separator are a name of their own.
        {"a:", ".csc", "a:.csc"},
        // A result that does not fit a path is refused whole, not cut.
        {long_name.c_str(), ".csc", nullptr},
        {long_with_extension.c_str(), ".csc", nullptr},
    };
    for (const Changed& c : cases) {
        char out[256] = "untouched";
        // The parameter is not const because a null output means editing the path in place. Here
        // an output buffer is given, so the literals are not written to.
        char* result = helpu_change_extension(const_cast<char*>(c.path), out, c.extension);
        if (c.result == nullptr) {
            EXPECT_EQ(result, nullptr) << c.path;
            EXPECT_STREQ(out, "untouched");
        } else {
            EXPECT_STREQ(result, c.result) << c.path;
        }
    }
    char in_place[256] = "doc/manual.hlp";
    // With no output buffer the path itself is rewritten and returned, so it must be a writable
    // array with room for the new extension.
    EXPECT_EQ(helpu_change_extension(in_place, nullptr, ".csa"), in_place);
    EXPECT_STREQ(in_place, "doc/manual.csa");
}

TEST(HelpPaths, FilesAreFoundAlongListsInOrder)
{
    zeb::test::ScratchDir scratch;
    scratch.dir("one");
    scratch.dir("two");
    scratch.dir("three");
    scratch.file("two/manual.csc");
    scratch.file("three/manual.csc");
    scratch.file("here.csc");

    // Mixes both separators and adds empty entries, which must be skipped. "one" lacks the file,
    // and "three" stands before "two", so the copy in "three" is found first.
    const std::string list =
        "::" + scratch.at("one") + ";;" + scratch.at("three") + ":" + scratch.at("two");
    EXPECT_EQ(std::string(helpu_findfile_from_path(list.c_str(), "manual.csc")),
              scratch.at("three") + "/manual.csc");
    EXPECT_EQ(helpu_findfile_from_path(scratch.at("one").c_str(), "manual.csc"), nullptr);
    // A single directory that fills the list exactly.
    EXPECT_EQ(std::string(helpu_findfile_from_path(scratch.at("two").c_str(), "manual.csc")),
              scratch.at("two") + "/manual.csc");

    ::setenv("ZEB_TEST_HELP", list.c_str(), 1);
    EXPECT_NE(helpu_envvar_to_file("ZEB_TEST_HELP", "manual.csc"), nullptr);
    ::unsetenv("ZEB_TEST_HELP");
    EXPECT_EQ(helpu_envvar_to_file("ZEB_TEST_HELP", "manual.csc"), nullptr);
    EXPECT_STREQ(helpu_envvar_to_file("", "here.csc"), "here.csc");
    // A name of 300 characters cannot fit a path, so the answer is null, not a shortened name.
    EXPECT_EQ(helpu_file_in_dir(nullptr, std::string(300, 'n').c_str()), nullptr);
}

}  // namespace
