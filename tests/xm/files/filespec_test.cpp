/*
 * Checks how paths are split into directory, name and type, both inside a FILE_SPEC and as plain
 * strings. The table tests put a whole path in the name field, run one function on it and compare
 * the three fields afterwards. The last two tests need no FILE_SPEC: one reads the final component
 * of a path, the other cuts that component off in place.
 */
#include "zeb/filespec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/errors.h"

namespace {

// path goes in; the other three are the fields expected afterwards.
struct Pieces {
    std::string path;
    std::string directory;
    std::string name;
    std::string type;
};

FILE_SPEC holding(const std::string& path, const char* directory = "")
{
    // Zeroing first matters because strncpy adds no terminator when it fills its whole count. The
    // leftover type "old" shows whether a path without a type clears the field.
    FILE_SPEC file{};
    std::strncpy(file.directory, directory, sizeof file.directory - 1);
    std::strncpy(file.name, path.c_str(), sizeof file.name - 1);
    std::strcpy(file.type, "old");
    return file;
}

TEST(FileSpec, FilepiecesSplitsTheName)
{
    const std::string longest(256, 'n');
    const std::string dotted = "." + std::string(255, 't');
    const Pieces cases[] = {
        {"/usr/lib/app.afm", "/usr/lib", "app.afm", "afm"},
        {"app", ".", "app", ""},
        {"/app.afm", "/", "app.afm", "afm"},
        {"a.b/c", "a.b", "c", ""},
        {"x.tar.gz", ".", "x.tar.gz", "gz"},
        {"dir/", "dir", "", ""},
        {"d/" + longest.substr(2), "d", longest.substr(2), ""},
        {dotted, ".", dotted, dotted.substr(1)},
    };
    for (const Pieces& c : cases) {
        FILE_SPEC file = holding(c.path, "before");
        Sfilepieces(&file);
        EXPECT_EQ(file.directory, c.directory) << c.path;
        EXPECT_EQ(file.name, c.name) << c.path;
        EXPECT_EQ(file.type, c.type) << c.path;
    }
}

TEST(FileSpec, RepairKeepsWhatHasNoDirectoryAndShortensTheType)
{
    // Unlike Sfilepieces, the repair keeps "before" when the path has no slash, leaves "/app.afm"
    // whole in the name, and cuts a type to five characters: longtype becomes longt.
    const Pieces cases[] = {
        {"/app.afm", "/", "/app.afm", "afm"},
        {"lib/x.longtype", "lib", "x.longtype", "longt"},
        {"app.c", "before", "app.c", "c"},
        {"app", "before", "app", ""},
        {"/usr/lib/app.afm", "/usr/lib", "app.afm", "afm"},
    };
    for (const Pieces& c : cases) {
        FILE_SPEC file = holding(c.path, "before");
        Srepair_file_spec(&file);
        EXPECT_EQ(file.directory, c.directory) << c.path;
        EXPECT_EQ(file.name, c.name) << c.path;
        EXPECT_EQ(file.type, c.type) << c.path;
    }
}

TEST(FileSpec, NameFieldWithoutTerminatorIsReadToItsLastByte)
{
    FILE_SPEC file{};
    std::memset(file.name, 'n', sizeof file.name);
    file.name[100] = '/';
    file.name[200] = '.';
    // Any c in the pieces would mean that the read had run on into creator.
    std::memset(file.creator, 'c', sizeof file.creator);
    Sfilepieces(&file);
    EXPECT_EQ(file.directory, std::string(100, 'n'));
    EXPECT_EQ(file.name, std::string(99, 'n') + "." + std::string(55, 'n'));
    EXPECT_EQ(file.type, std::string(55, 'n'));
    EXPECT_EQ(std::string(file.creator, sizeof file.creator), "cccccc");
}

TEST(FileSpec, GetFilename)
{
    const std::string longest(255, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"a/b/c", "c"}, {"c", "c"}, {"a/", ""}, {"/", ""}, {"", ""}, {"d/" + longest, longest}};
    // Each call below returns this same buffer, so a result lasts only until the next call.
    const char* buffer = Sget_filename("x");
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(Sget_filename(path.c_str()), buffer);
        EXPECT_EQ(buffer, name) << path;
    }

    zeb::test::ErrorCapture errors;
    // A name of 255 letters is returned whole; one letter more gives an empty name and a single
    // fatal error.
    EXPECT_STREQ(Sget_filename(("d/" + longest + "n").c_str()), "");
    ASSERT_EQ(errors.seen().size(), 1u);
    EXPECT_EQ(errors.seen()[0].id, 0x003488BD);
    EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
}

TEST(FileSpec, RemoveEndOfPath)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a/b/c", "a/b"}, {"/usr", ""}, {"a", ""}, {"/a/b", "/a"},
        {"a/", "a"},      {"//", "/"},  {"", ""}};
    for (const auto& [path, cut] : cases) {
        std::string text = path;
        Sremove_end_of_path(text.data());
        // The cut writes a zero inside text without changing its size, so the comparison must be
        // of C strings.
        EXPECT_STREQ(text.c_str(), cut.c_str()) << path;
    }
}

}  // namespace
