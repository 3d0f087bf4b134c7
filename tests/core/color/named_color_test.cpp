/*
 * Checks the lookup of colours by name against the colour table, the X colour database where the
 * machine has one, and a list of chosen spellings. The database reader folds names to lower case
 * and drops their blanks, so its keys compare directly with the table's names. Components preset
 * to -1 show whether a lookup wrote to them. The remaining tests cover empty and very long names,
 * the line written for a missing name, and a refused allocation.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "core/color/color_table.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "zeb/color.h"

namespace {

using Rgb = std::tuple<int, int, int>;

// The lines of a text file, none when it cannot be read.
std::vector<std::string> read_lines(const char* path)
{
    std::vector<std::string> lines;
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return lines;
    std::string line;
    // The character stays an int until it is stored, so that EOF remains distinct from a byte of
    // 0xFF.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    // Keeps a last line that has no newline at its end.
    if (!line.empty())
        lines.push_back(line);
    std::fclose(file);
    return lines;
}

// The X colour database, by name lower-cased and without blanks.
std::map<std::string, Rgb> read_x_database()
{
    std::map<std::string, Rgb> colours;
    for (const char* path : {"/usr/share/X11/rgb.txt", "/etc/X11/rgb.txt"}) {
        for (const std::string& line : read_lines(path)) {
            if (line.empty() || line[0] == '!')
                continue;
            std::istringstream fields(line);
            int r = 0;
            int g = 0;
            int b = 0;
            // Whatever follows the three numbers is the name, so "240 248 255 alice blue" is
            // stored under "aliceblue".
            fields >> r >> g >> b;
            std::string name;
            std::string word;
            while (fields >> word)
                name += word;
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // emplace keeps the first entry, so a later line whose name folds to the same key
            // changes nothing.
            colours.emplace(name, Rgb{r, g, b});
        }
        if (!colours.empty())
            break;
    }
    return colours;
}

TEST(NamedColor, EveryRowIsAnEntryOfTheXDatabase)
{
    const std::map<std::string, Rgb> x = read_x_database();
    if (x.empty())
        GTEST_SKIP() << "no rgb.txt on this machine";
    ASSERT_EQ(zeb::ctable.size(), 443u);
    for (std::size_t i = 0; i < zeb::ctable.size(); ++i) {
        const zeb::NamedColor& row = zeb::ctable[i];
        if (i > 0) {
            // Names must rise strictly in byte order, which also rules out duplicates.
            EXPECT_LT(std::strcmp(zeb::ctable[i - 1].name, row.name), 0) << row.name;
        }
        const auto found = x.find(row.name);
        // This has to stop the test, since the next line reads through the iterator.
        ASSERT_NE(found, x.end()) << row.name;
        EXPECT_EQ(Rgb(row.red, row.green, row.blue), found->second) << row.name;

        short r = -1;
        short g = -1;
        short b = -1;
        ASSERT_TRUE(zebv_find_named_color(row.name, &r, &g, &b)) << row.name;
        EXPECT_EQ(Rgb(r, g, b), Rgb(row.red, row.green, row.blue)) << row.name;
    }
}

TEST(NamedColor, NamesIgnoreCaseAndBlanksAndGraysTakeAPercentage)
{
    struct Case {
        const char* name;
        Rgb rgb;
    };
    // A number after gray is a percentage of 255, cut to an integer: 50 gives 127.5 and so 127,
    // and 5 gives 12.75 and so 12. Text behind the digits is ignored, and a bare gray gives 190.
    const Case cases[] = {
        {"Alice Blue", {240, 248, 255}}, {"  light\tGOLDENROD yellow ", {250, 250, 210}},
        {"navy", {0, 0, 128}},           {"gray", {190, 190, 190}},
        {"Grey", {190, 190, 190}},       {"GRAY50", {127, 127, 127}},
        {"grey100", {255, 255, 255}},    {"gray 0", {0, 0, 0}},
        {"gray5x", {12, 12, 12}},        {"gray200", {510, 510, 510}},    // not clamped
        {"gray010", {20, 20, 20}},                                        // octal 8
        {"gray0x14", {51, 51, 51}},                                       // hexadecimal 20
        {"yellowgreen", {154, 205, 50}}, {"aliceblue", {240, 248, 255}},  // the first row
    };
    for (const Case& c : cases) {
        short r = -1;
        short g = -1;
        short b = -1;
        EXPECT_TRUE(zebv_find_named_color(c.name, &r, &g, &b)) << c.name;
        EXPECT_EQ(Rgb(r, g, b), c.rgb) << c.name;
    }
}

TEST(NamedColor, UnknownNamesAreNotFound)
{
    // "darkgray" and "darkblue" are X names that the toolkit does not know.
    for (const char* name :
         {"zzz", "a", "darkgray", "darkblue", "lightgreen", "greyish", "gray-5"}) {
        // A miss must leave the output alone, and null is accepted for components the caller does
        // not want. In the last two names the text after gray does not start with a digit, so it
        // is no percentage.
        short r = -1;
        EXPECT_FALSE(zebv_find_named_color(name, &r, nullptr, nullptr)) << name;
        EXPECT_EQ(r, -1) << name;
    }
}

TEST(NamedColor, EmptyNameWarnsAndGivesWhite)
{
    // The cast gives the list one element type, as a bare nullptr would not deduce to const char*.
    // Each name gets its own capture, so the count of one error belongs to that lookup alone.
    for (const char* name : {"", "   \t ", static_cast<const char*>(nullptr)}) {
        zeb::test::ErrorCapture errors;
        short r = 0;
        short g = 0;
        short b = 0;
        EXPECT_TRUE(zebv_find_named_color(name, &r, &g, &b));
        EXPECT_EQ(Rgb(r, g, b), Rgb(255, 255, 255));
        ASSERT_EQ(errors.seen().size(), 1u);
        EXPECT_EQ(errors.seen()[0].id, 0x01530005);
        EXPECT_EQ(errors.seen()[0].severity, SEV_WARNING);
    }
}

TEST(NamedColor, NamesOfAnyLengthAreRead)
{
    short r = 0;
    short g = 0;
    short b = 0;
    const std::string padded = std::string(100000, ' ') + "Red" + std::string(100000, '\t');
    EXPECT_TRUE(zebv_find_named_color(padded.c_str(), &r, &g, &b));
    EXPECT_EQ(Rgb(r, g, b), Rgb(255, 0, 0));

    EXPECT_FALSE(zebv_find_named_color(std::string(100000, 'q').c_str(), &r, &g, &b));
    // A table name followed by more letters must not match on its beginning.
    EXPECT_FALSE(zebv_find_named_color(("aliceblue" + std::string(50000, 'e')).c_str(), &r, nullptr,
                                       nullptr));

    // No integer type holds 5000 nines, so the test asks only that the three components agree, not
    // which value they have.
    const std::string long_gray = "gray" + std::string(5000, '9');
    EXPECT_TRUE(zebv_find_named_color(long_gray.c_str(), &r, &g, &b));
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
}

TEST(NamedColor, MissingNameLeavesALineInTheDebugFile)
{
    char folder[] = "/tmp/zeb-color-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The line is looked for in a file named debug in the current folder, so the test moves to a
    // fresh folder where no other output can mix in.
    ASSERT_EQ(chdir(folder), 0);
    std::FILE* empty = std::fopen("debug", "w");
    ASSERT_NE(empty, nullptr);
    std::fclose(empty);

    EXPECT_FALSE(zebv_find_named_color("No Such Colour", nullptr, nullptr, nullptr));
    std::string written;
    for (const std::string& line : read_lines("debug"))
        written += line + "\n";
    // The message quotes the name as the caller wrote it, with its capitals and blanks.
    EXPECT_NE(written.find("Named color 'No Such Colour' not found."), std::string::npos)
        << written;
    // The file goes first, because rmdir removes only an empty folder.
    std::remove("debug");
    rmdir(folder);
}

TEST(NamedColor, FailedAllocationOfALongNameIsReported)
{
    zeb::test::install_failing_allocator();
    // The name is long enough for the lookup to need memory. The refusal then gives FALSE like an
    // ordinary miss, and the captured error is what tells the two apart.
    const std::string name = "Light Goldenrod Yellow, at some length";
    zeb::test::ErrorCapture errors;
    zeb::test::fail_allocation(1);
    short r = -1;
    EXPECT_FALSE(zebv_find_named_color(name.c_str(), &r, nullptr, nullptr));
    zeb::test::fail_allocation(0);
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(errors.saw(0x01510001));
    EXPECT_EQ(zeb::test::blocks_in_use(), 0);
}

}  // namespace
