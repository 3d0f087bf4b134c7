/*
 * Exercises four path operations: splitting a path into directory and name, joining parts into a
 * path, a round trip through both, and turning a FILE_SPEC into a full path. Splitting and joining
 * are tested as pure text work on junk-filled buffers, with no files involved. The FileMakepath
 * tests first create real directories, because the directory part has to resolve there. Their
 * relative directories are expected to come out beneath the scratch directory.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "tests/support/scratch_dir.h"
#include "zeb/fsys.h"

namespace {

struct Split {
    // The path is an owned string because one case builds it from a temporary. The directory is a
    // bare pointer, so whatever it points into must outlive the table; for the long case that is
    // long_dir.
    std::string path;
    const char* directory;
    std::string name;
};

// A buffer filled with junk, so that a missing terminator shows.
struct Out {
    char text[4096]{};
    // This overwrites the zeros from the initialiser, so an empty part passes only if the call
    // itself writes the terminator.
    Out() { std::memset(text, 'X', sizeof text); }
};

TEST(ParsePathname, SplitsAtTheLastSlash)
{
    // 1500 + 1 + 1500 + 1 gives a directory of 3002 characters, which with "name" and a terminator
    // still fits the 4096 bytes of Out.
    const std::string long_dir = std::string(1500, 'd') + "/" + std::string(1500, 'e') + "/";
    // The directory keeps its trailing slash, so directory and name put together give the path
    // again. A lone "/" is the special case: it becomes the name and the directory stays empty.
    const Split cases[] = {
        {"a.txt", "", "a.txt"},
        {"dir/b", "dir/", "b"},
        {"/x", "/", "x"},
        {"/", "", "/"},
        {"a/b/", "a/b/", ""},
        {"//x", "//", "x"},
        {"a.b/c.d", "a.b/", "c.d"},
        {"", "", ""},
        {long_dir + "name", long_dir.c_str(), "name"},
    };
    for (const Split& c : cases) {
        Out volume;
        Out directory;
        Out name;
        Out extension;
        Out version;
        EXPECT_EQ(zebk_fsys_parse_pathname(c.path.c_str(), volume.text, directory.text, name.text,
                                           extension.text, version.text),
                  TRUE);
        EXPECT_STREQ(directory.text, c.directory) << c.path;
        EXPECT_EQ(std::string(name.text), c.name) << c.path;
        // Volume, extension and version come back empty for every case: the dot in "c.d" stays
        // part of the name.
        EXPECT_STREQ(volume.text, "");
        EXPECT_STREQ(extension.text, "");
        EXPECT_STREQ(version.text, "");
    }
}

TEST(ParsePathname, TextInvalidInTheLocaleSplitsByBytesAndPrintsNothing)
{
    // Asserted before the capture starts, so a system without this locale fails the test with no
    // capture left open.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    testing::internal::CaptureStdout();
    Out directory;
    Out name;
    // In UTF-8 the byte c3 announces a second byte, so a scan by characters could swallow the
    // slash after it. The split must still fall at that last slash. The null arguments are parts
    // the caller does not want.
    EXPECT_EQ(zebk_fsys_parse_pathname("\xff\xfe/\xc3\xa9t\xc3/\x80z", nullptr, directory.text,
                                       name.text, nullptr, nullptr),
              TRUE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_STREQ(directory.text, "\xff\xfe/\xc3\xa9t\xc3/");
    EXPECT_STREQ(name.text, "\x80z");
}

TEST(ParsePathname, NullPathGivesEmptyParts)
{
    Out directory;
    Out name;
    // The answer is FALSE, yet both buffers must have been written: they started full of junk and
    // have to read as empty strings.
    EXPECT_EQ(
        zebk_fsys_parse_pathname(nullptr, nullptr, directory.text, name.text, nullptr, nullptr),
        FALSE);
    EXPECT_STREQ(directory.text, "");
    EXPECT_STREQ(name.text, "");
}

struct Join {
    const char* volume;
    const char* directory;
    const char* name;
    const char* extension;
    const char* version;
    const char* path;
};

TEST(BuildPathname, AddsSeparatorsThatThePartsLack)
{
    // A separator is added only where neither side brings one: "vol", "dir", "x", "c", "2" gain
    // ':', '/', '.' and ';', while "/tmp/" and "/x" share a single slash. Null and empty parts add
    // nothing, except that a directory without a name still gets its slash.
    const Join cases[] = {
        {nullptr, "/tmp", "/x", "txt", nullptr, "/tmp/x.txt"},
        {nullptr, "/tmp/", "/x", "txt", nullptr, "/tmp/x.txt"},
        {nullptr, "/tmp", "x", ".txt", nullptr, "/tmp/x.txt"},
        {"vol", "dir", "x", "c", "2", "vol:dir/x.c;2"},
        {"vol:", "dir/", "x", ".c", ";2", "vol:dir/x.c;2"},
        {"", "", "x", "", "", "x"},
        {nullptr, nullptr, "//x", nullptr, nullptr, "/x"},
        {nullptr, "dir", nullptr, nullptr, nullptr, "dir/"},
        {nullptr, nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Join& c : cases) {
        Out out;
        EXPECT_EQ(zebk_fsys_build_pathname(out.text, c.volume, c.directory, c.name, c.extension,
                                           c.version),
                  TRUE);
        EXPECT_STREQ(out.text, c.path);
    }
    EXPECT_EQ(zebk_fsys_build_pathname(nullptr, nullptr, "d", "n", nullptr, nullptr), FALSE);
}

TEST(ParsePathname, BuildJoinsWhatParseSplit)
{
    // "name" has an empty directory, which must not add a slash, or it would come back as "/name".
    // "dir/" has an empty name and must keep exactly one slash.
    for (const char* path : {"a/b/c.txt", "/x", "name", "dir/"}) {
        Out directory;
        Out name;
        Out joined;
        zebk_fsys_parse_pathname(path, nullptr, directory.text, name.text, nullptr, nullptr);
        zebk_fsys_build_pathname(joined.text, nullptr, directory.text, name.text, nullptr, nullptr);
        EXPECT_STREQ(joined.text, path);
    }
}

FILE_SPEC spec(const std::string& directory, const std::string& name)
{
    FILE_SPEC file{};
    // Copying one byte less than the field leaves the last zero of the initialiser in place as
    // terminator. Longer text is cut without notice.
    std::strncpy(file.directory, directory.c_str(), sizeof file.directory - 1);
    std::strncpy(file.name, name.c_str(), sizeof file.name - 1);
    return file;
}

TEST(FileMakepath, CanonicalDirectoryAndName)
{
    const zeb::test::ScratchDir scratch;
    scratch.dir("sub");
    scratch.link("sub", "alias");
    struct Case {
        std::string directory;
        std::string name;
        std::string path;
    };
    // The name need not exist, since no "f" or "f.txt" is created. Dots and links in the directory
    // are resolved, and the root joins as "/etc", not "//etc".
    const Case cases[] = {
        {"sub", "f.txt", scratch.at("sub/f.txt")},
        {"alias/../sub/.", "f", scratch.at("sub/f")},
        {"", "f", scratch.at("f")},
        {"/", "etc", "/etc"},
    };
    for (const Case& c : cases) {
        const FILE_SPEC file = spec(c.directory, c.name);
        char path[256];
        EXPECT_EQ(zebk_fsys_file_makepath(&file, path), TRUE) << c.directory;
        EXPECT_EQ(std::string(path), c.path);
    }
    // Unlike the name, the directory must exist.
    const FILE_SPEC missing = spec("nowhere", "f");
    char path[256];
    EXPECT_EQ(zebk_fsys_file_makepath(&missing, path), FALSE);
}

TEST(FileMakepath, DirectoryAndNameTogetherAtMost253)
{
    const zeb::test::ScratchDir scratch;
    // The limit leaves out the slash between the parts. With a scratch path of 20 characters the
    // name gets 233, and the result is 20 + 1 + 233 = 254 characters, which with its terminator
    // fits path[256].
    const std::size_t room = 253 - scratch.path().size();
    char path[256];
    const FILE_SPEC fits = spec("", std::string(room, 'n'));
    EXPECT_EQ(zebk_fsys_file_makepath(&fits, path), TRUE);
    EXPECT_EQ(std::strlen(path), 254u);
    const FILE_SPEC too_long = spec("", std::string(room + 1, 'n'));
    EXPECT_EQ(zebk_fsys_file_makepath(&too_long, path), FALSE);

    const std::string deep = scratch.dir_of_length(256);
    const FILE_SPEC deep_dir = spec(deep, "f");
    EXPECT_EQ(zebk_fsys_file_makepath(&deep_dir, path), FALSE);
}

}  // namespace
