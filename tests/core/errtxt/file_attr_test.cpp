/*
 * Checks the queries, changes and removal that work on a FILE_SPEC, a record whose fixed-size
 * fields hold directory, name, type and creator. A query answers with a long that is either a
 * number or the address of a text, and with -1 for failure. A missing directory fails a query in
 * silence, while an unknown code, an attribute that cannot be set and a failed removal raise a
 * message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/errors.h"
#include "tests/support/startup_dir.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"

namespace {

using zeb::test::ErrorCapture;
using zeb::test::StartupDir;

constexpr MSG_ID kInvalidAttribute = 0x0122000B;
constexpr MSG_ID kFailedToFindFile = 0x01530001;

FILE_SPEC spec_of(const std::string& directory, const std::string& name)
{
    FILE_SPEC spec{};
    std::snprintf(spec.directory, sizeof spec.directory, "%s", directory.c_str());
    std::snprintf(spec.name, sizeof spec.name, "%s", name.c_str());
    return spec;
}

long address(const void* p)
{
    return reinterpret_cast<long>(p);
}

TEST(FileAttr, AnswersEachCode)
{
    const StartupDir dir;
    dir.write("data.bin", "12345");
    std::filesystem::create_directory("folder");
    const FILE_SPEC file = spec_of(dir.path(), "data.bin");
    const FILE_SPEC folder = spec_of(dir.path(), "folder");
    // On the usual Unix file systems an empty folder has two links, its name in the parent and its
    // own dot entry. Its execute permission is the right to search it, hence 1 where the plain
    // file has 0.
    const struct {
        long what;
        long file;
        long folder;
    } cases[] = {
        {FSYS_ATTR_EXISTS, 1, 1},     {FSYS_ATTR_READABLE, 1, 1},  {FSYS_ATTR_WRITABLE, 1, 1},
        {FSYS_ATTR_EXECUTABLE, 0, 1}, {FSYS_ATTR_DIRECTORY, 0, 1}, {FSYS_ATTR_LINKS, 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zebv_fsys_get_file_attr(&file, c.what), c.file) << c.what;
        EXPECT_EQ(zebv_fsys_get_file_attr(&folder, c.what), c.folder) << c.what;
    }
    EXPECT_EQ(zebv_fsys_get_file_attr(&file, FSYS_ATTR_SIZE), 5);
    for (const long what : {FSYS_ATTR_ACCESS_TIME, FSYS_ATTR_MODIFY_TIME, FSYS_ATTR_CHANGE_TIME})
        EXPECT_GT(zebv_fsys_get_file_attr(&file, what), 0) << what;

    // These three answers point into the spec that was passed in, so they last only as long as it
    // does.
    EXPECT_EQ(zebv_fsys_get_file_attr(&file, FSYS_ATTR_CREATOR), address(file.creator));
    EXPECT_EQ(zebv_fsys_get_file_attr(&file, FSYS_ATTR_NAME), address(file.name));
    EXPECT_EQ(zebv_fsys_get_file_attr(&file, FSYS_ATTR_TYPE), address(file.type));
    const FILE_SPEC relative = spec_of(".", "data.bin");
    const long text = zebv_fsys_get_file_attr(&relative, FSYS_ATTR_DIR_TEXT);
    // Ends the case on failure, because -1 taken as an address could not be read below.
    ASSERT_NE(text, -1);
    // The directory was given as a dot and is answered as an absolute path with symbolic links
    // resolved.
    EXPECT_EQ(reinterpret_cast<const char*>(text), std::filesystem::canonical(dir.path()).string());
}

TEST(FileAttr, MissingDirectoryAndUnknownCodesAnswerMinusOne)
{
    zebv_errfrm_app_created();
    const StartupDir dir;
    ErrorCapture errors;
    const FILE_SPEC lost = spec_of(dir.path() + "/no-such-folder", "data.bin");
    // Even FSYS_ATTR_EXISTS answers -1 and not 0 when the directory itself is missing.
    for (const long what : {FSYS_ATTR_EXISTS, FSYS_ATTR_SIZE, FSYS_ATTR_DIR_TEXT})
        EXPECT_EQ(zebv_fsys_get_file_attr(&lost, what), -1) << what;
    EXPECT_TRUE(errors.seen().empty());

    // Neither 0 nor 15 is a code; both are reported although the directory is missing too.
    for (const long what : {0L, 15L})
        EXPECT_EQ(zebv_fsys_get_file_attr(&lost, what), -1);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kInvalidAttribute, kInvalidAttribute}));
    EXPECT_EQ(errors.seen()[0].severity, SEV_WARNING);
}

TEST(FileAttr, FieldsAreReadOnlyToTheirEnds)
{
    const StartupDir dir;
    FILE_SPEC spec = spec_of(dir.path(), "");
    // The fields are filled to the last byte with no terminator, so a read that waited for one
    // would run on into whatever follows the field.
    std::memset(spec.name, 'a', sizeof spec.name);
    std::memset(spec.type, 'b', sizeof spec.type);
    std::memset(spec.creator, 'c', sizeof spec.creator);
    EXPECT_EQ(zebv_fsys_get_file_attr(&spec, FSYS_ATTR_EXISTS), -1);  // too long a path
    std::memset(spec.directory, 'd', sizeof spec.directory);
    EXPECT_EQ(zebv_fsys_get_file_attr(&spec, FSYS_ATTR_DIR_TEXT), -1);
    ErrorCapture errors;
    EXPECT_NE(zebv_fsys_rem_file(&spec), 0);
}

TEST(FileAttr, TypeAndCreatorTakeFourCharacters)
{
    ErrorCapture errors;
    FILE_SPEC spec{};
    // Starts without a terminator, so TEXT compares equal only if the setter ends the text itself
    // after four characters.
    std::memset(spec.type, 'x', sizeof spec.type);
    EXPECT_TRUE(zebv_fsys_set_file_attr(&spec, FSYS_ATTR_TYPE, "TEXTFILE"));
    EXPECT_STREQ(spec.type, "TEXT");
    EXPECT_TRUE(zebv_fsys_set_file_attr(&spec, FSYS_ATTR_CREATOR, "ab"));
    EXPECT_STREQ(spec.creator, "ab");
    // A null value is refused in silence, whereas an attribute that cannot be set is refused with
    // a message.
    EXPECT_FALSE(zebv_fsys_set_file_attr(&spec, FSYS_ATTR_TYPE, nullptr));
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_FALSE(zebv_fsys_set_file_attr(&spec, FSYS_ATTR_SIZE, "TEXT"));
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInvalidAttribute});
}

TEST(FileAttr, RemovingAFileKeepsTheCurrentDirectory)
{
    const StartupDir dir;
    std::filesystem::create_directory("folder");
    dir.write("folder/old.txt", "x");
    const auto here = std::filesystem::current_path();
    ErrorCapture errors;

    const FILE_SPEC old = spec_of("folder", "old.txt");
    EXPECT_EQ(zebv_fsys_rem_file(&old), 0);
    EXPECT_FALSE(dir.exists("folder/old.txt"));
    EXPECT_TRUE(errors.seen().empty());

    EXPECT_NE(zebv_fsys_rem_file(&old), 0);
    const FILE_SPEC lost = spec_of("no-such-folder", "old.txt");
    // A missing directory gives exactly 1 and raises the same id as a missing file.
    EXPECT_EQ(zebv_fsys_rem_file(&lost), 1);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kFailedToFindFile, kFailedToFindFile}));
    EXPECT_EQ(std::filesystem::current_path(), here);
}

}  // namespace
