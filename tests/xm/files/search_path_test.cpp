/*
 * Checks the search list made from the ZEBPATH and PATH variables, and the opening of files along
 * it. zebvi_pathstart joins the two with a colon, zebvi_pathnext then hands out one directory at a
 * time, and zebvi_fpath_open tries the name as given before it walks the list. The tests steer all
 * this through the process environment and current directory, so each sets the variables it
 * depends on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "zeb/filespec.h"

namespace {

constexpr MSG_ID kTooManyCharacters = 0x01590009;

void set_env(const char* name, const std::string* value)
{
    // A null value removes the variable, which is a different case from setting it to an empty
    // string.
    if (value != nullptr)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// The directories that the search list yields, after starting it.
std::vector<std::string> directories()
{
    zebvi_pathstart();
    std::vector<std::string> dirs;
    char entry[ZEB_PATH_ENTRY_SIZE];
    // The entry is copied into the vector at once, since the next call writes to the same buffer.
    while (zebvi_pathnext(entry) != FALSE)
        dirs.emplace_back(entry);
    return dirs;
}

// The contents of the file that the search finds, or "" when it finds none.
std::string found(const char* name)
{
    FILE* file = zebvi_fpath_open(name);
    if (file == nullptr)
        return "";
    char text[64] = "";
    // fread adds no terminator, so the string is built from the length read. At most 63 bytes are
    // kept, enough for the short texts these tests write.
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    return std::string(text, length);
}

TEST(SearchPath, OwnPathThenSystemPath)
{
    char entry[ZEB_PATH_ENTRY_SIZE];
    EXPECT_EQ(zebvi_pathnext(entry), FALSE);

    unsetenv("ZEBPATH");
    setenv("PATH", "/bin:/usr/bin", 1);
    // The colon between the two parts is there even when ZEBPATH is unset; the empty entry it
    // makes is skipped.
    EXPECT_STREQ(zebvi_pathstart(), ":/bin:/usr/bin");
    EXPECT_EQ(directories(), (std::vector<std::string>{"/bin/", "/usr/bin/"}));

    // The joined list is "own::lib/:::/bin". Its empty entries are dropped, and "lib/" does not
    // get a second slash.
    setenv("ZEBPATH", "own::lib/:", 1);
    setenv("PATH", ":/bin", 1);
    EXPECT_EQ(directories(), (std::vector<std::string>{"own/", "lib/", "/bin/"}));

    unsetenv("PATH");
    EXPECT_EQ(directories(), (std::vector<std::string>{"own/", "lib/"}));
    setenv("ZEBPATH", ":::", 1);
    EXPECT_EQ(directories(), std::vector<std::string>{});
}

TEST(SearchPath, OpensByNameThenAlongTheList)
{
    const zeb::test::ScratchDir scratch;
    scratch.dir("one");
    scratch.dir("two");
    scratch.dir("cwd");
    scratch.file("one/both", "one");
    scratch.file("two/both", "two");
    scratch.file("two/second", "second");
    scratch.file("cwd/both", "here");
    // The file here must win over those in the list, until it is unlinked below.
    ASSERT_EQ(chdir("cwd"), 0);
    unsetenv("ZEBPATH");
    setenv("PATH", (scratch.at("one") + ":" + scratch.at("two")).c_str(), 1);

    EXPECT_EQ(found("both"), "here");
    EXPECT_EQ(found("second"), "second");
    EXPECT_EQ(found("nowhere"), "");
    EXPECT_EQ(found(""), "");
    EXPECT_EQ(zebvi_fpath_open(nullptr), nullptr);
    ASSERT_EQ(unlink("both"), 0);
    EXPECT_EQ(found("both"), "one");

    // Every open reads the environment again.
    setenv("ZEBPATH", scratch.at("two").c_str(), 1);
    EXPECT_EQ(found("both"), "two");
}

TEST(SearchPath, LongEntriesAreWholeAndLongPathsAreNotTried)
{
    const zeb::test::ScratchDir scratch;
    const std::string huge = "/" + std::string(1300, 'h');
    // With its "/", the directory and a two-letter name make 263 and 264 characters.
    const std::string at_limit = scratch.dir_of_length(260);
    const std::string past_limit = scratch.dir_of_length(261);
    scratch.dir("near");
    // scratch.file takes paths relative to the scratch directory, so its own path and the slash
    // after it are cut off.
    scratch.file(at_limit.substr(scratch.path().size() + 1) + "/ok", "at limit");
    scratch.file(past_limit.substr(scratch.path().size() + 1) + "/no", "past limit");
    scratch.file("near/no", "near");
    unsetenv("ZEBPATH");
    setenv("PATH", (huge + ":" + past_limit + ":" + at_limit + ":" + scratch.at("near")).c_str(),
           1);

    EXPECT_EQ(directories(), (std::vector<std::string>{huge + "/", past_limit + "/", at_limit + "/",
                                                       scratch.at("near/")}));
    EXPECT_EQ(found("ok"), "at limit");
    // The file in past_limit exists, but its path of 264 characters is passed over and the search
    // goes on to the next directory.
    EXPECT_EQ(found("no"), "near");
}

TEST(SearchPath, ListOf2048CharactersIsFatal)
{
    struct Case {
        std::size_t own;     // length of ZEBPATH, or 0 when unset
        std::size_t system;  // length of PATH, or 0 when unset
        bool fatal;
        std::size_t list;  // length of the list built
    };
    // The list is ZEBPATH, a colon and PATH, and may hold 2047 characters. A part that would reach
    // 2048 is left out whole: with 1000 and 1047, the 1001 characters before PATH remain. With
    // 2047 and no PATH, it is the colon that is dropped.
    const Case cases[] = {
        {2046, 0, false, 2047},   {2047, 0, true, 2047}, {2048, 10, true, 11},
        {0, 2046, false, 2047},   {0, 2047, true, 1},    {1000, 1046, false, 2047},
        {1000, 1047, true, 1001},
    };
    for (const Case& c : cases) {
        const std::string own(c.own, 'o');
        const std::string system(c.system, 's');
        set_env("ZEBPATH", c.own != 0 ? &own : nullptr);
        set_env("PATH", c.system != 0 ? &system : nullptr);
        // The capture must exist before the list is built, since that is when the error is raised.
        zeb::test::ErrorCapture errors;
        const std::string list = zebvi_pathstart();
        EXPECT_EQ(list.size(), c.list) << c.own << " " << c.system;
        EXPECT_EQ(errors.saw(kTooManyCharacters), c.fatal) << c.own << " " << c.system;
        if (c.fatal) {
            EXPECT_EQ(errors.seen().back().severity, SEV_FATAL);
        }
    }
}

}  // namespace
