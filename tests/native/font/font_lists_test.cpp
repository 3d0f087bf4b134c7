// The families, styles and sizes that the server offers, and what a mapped font's X name
// says, against xlsfonts and plain Xlib on a private server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <X11/Xlib.h>

#include "native/font/font_db.h"
#include "native/font/xfont.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace {

// Hands back a reference, so a font without a native part ends the run here instead of at a later
// null dereference.
zeb_native_font& native(FONT font)
{
    zeb_native_font* n = zeb::native_font(font);
    if (n == nullptr)
        std::abort();
    return *n;
}

using zeb::test::RunningToolkit;
using zeb::test::ToolkitOptions;

ToolkitOptions bare_server()
{
    ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

// The single quotes keep a shell from expanding the asterisks of the pattern. The result keeps the
// order of the tool's output and drops blank lines.
std::vector<std::string> xlsfonts(const std::string& pattern)
{
    std::vector<std::string> names;
    std::istringstream in(zeb::test::run_tool("xlsfonts -fn '" + pattern + "'"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            names.push_back(line);
    }
    return names;
}

// Runs either family query through one signature: get fills at most max pointers and returns how
// many it filled. Each string belongs to the caller, so it is copied and then freed here.
std::vector<std::string> families(int (*get)(WINDOW, char**, int), int max = 200)
{
    std::vector<char*> names(static_cast<std::size_t>(max));
    const int count = get(xm_task_win, names.data(), max);
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) {
        result.emplace_back(names[static_cast<std::size_t>(i)]);
        zebv_mem_free(names[static_cast<std::size_t>(i)]);
    }
    return result;
}

// Fits the query that asks only the server to the signature families() takes; the window is
// ignored.
int native_families(WINDOW, char** names, int max)
{
    return zebk_fmap_get_families(nullptr, names, max);
}

// When scalable is set, sizes holds the two ends of a range, 1 and 128, and not a list of single
// sizes.
struct Sizes {
    std::vector<long> sizes;
    BOOLEAN scalable = FALSE;
};

Sizes sizes_of(const char* family, long style, int max = 100)
{
    Sizes result;
    std::vector<long> sizes(static_cast<std::size_t>(max));
    const int count = zebk_fmap_get_familystyle_sizes(nullptr, family, style, sizes.data(),
                                                      &result.scalable, max);
    // Only the first count entries were filled in; the rest of the buffer is still zero and must
    // not pass for sizes.
    result.sizes.assign(sizes.begin(), sizes.begin() + count);
    return result;
}

// A size of 0 means any size and goes to a different query from a given one. Eight slots leave
// room to spare for the four mixes of bold and italic, 0 to 3, so a repeated style would show up.
std::vector<long> styles_of(const char* family, long size = 0)
{
    std::vector<long> styles(8);
    const int count =
        size == 0 ? zebk_fmap_get_family_styles(nullptr, family, styles.data(), 8)
                  : zebk_fmap_get_familysize_styles(nullptr, family, size, styles.data(), 8);
    styles.resize(static_cast<std::size_t>(count));
    return styles;
}

class FontListsTest : public ::testing::Test {
protected:
    RunningToolkit toolkit_{bare_server()};
};

TEST_F(FontListsTest, FamiliesAreThoseOfTheServersFirstTwoThousandNames)
{
    const std::vector<std::string> listed = families(native_families);
    int count = 0;
    char** names = XListFonts(toolkit_.observer(), "-*-*-*-*-*-*-*-*-*-*-*-*-*-*", 2000, &count);
    // Kept in order of first appearance, because the comparison with the listed families checks
    // their order too; a set would lose it.
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
        const std::string family(zeb::xlfd::field(names[i], 1));
        if (std::find(expected.begin(), expected.end(), family) == expected.end())
            expected.push_back(family);
    }
    XFreeFontNames(names);
    EXPECT_EQ(listed, expected);

    // xlsfonts goes on until it has all names, so its families must include those found among the
    // first 2000, but may be more.
    std::set<std::string> every;
    for (const std::string& name : xlsfonts("-*-*-*-*-*-*-*-*-*-*-*-*-*-*"))
        every.insert(std::string(zeb::xlfd::field(name, 1)));
    for (const std::string& family : listed)
        EXPECT_TRUE(every.count(family) == 1) << family;
    for (const char* family : {"helvetica", "times", "courier", "fixed"})
        EXPECT_TRUE(std::find(listed.begin(), listed.end(), family) != listed.end()) << family;

    // A caller with room for three gets three, however many families there are.
    EXPECT_EQ(families(native_families, 3).size(), 3u);
}

TEST_F(FontListsTest, TheWindowsFamiliesAddTheStandardOnesOnce)
{
    const std::vector<std::string> listed = families(zebv_fmap_get_families);
    for (const char* family : {"system", "courier", "helvetica", "times"})
        EXPECT_EQ(std::count(listed.begin(), listed.end(), family), 1) << family;
    // The families of the server come first and "system", which is added to them, comes last.
    EXPECT_EQ(listed.back(), "system");
}

TEST_F(FontListsTest, SizesOfAFamilyOfTheServerFollowXlsfonts)
{
    for (const char* family : {"fixed", "lucidatypewriter", "charter", "nothing at all"}) {
        SCOPED_TRACE(family);
        std::set<long> expected;
        bool scalable = false;
        for (const std::string& name :
             xlsfonts(std::string("-*-") + family + "-*-*-*-*-*-*-*-*-*-*-*-*")) {
            // Field 7 is the point size in tenths: 120 stands for 12 points, and 0 marks a font
            // that the server scales. A family without fonts yields no lines, so it is expected to
            // have no sizes and not to be scalable.
            const long tenths = zeb::xlfd::number(zeb::xlfd::field(name, 7));
            scalable = scalable || tenths == 0;
            if (tenths > 0)
                expected.insert(tenths / 10);
        }
        const Sizes got = sizes_of(family, FONT_STYLE_ANY);
        EXPECT_EQ(got.scalable != FALSE, scalable);
        // One scalable font is enough for the whole family to answer with the range 1 to 128, even
        // if bitmap sizes exist beside it.
        if (scalable)
            EXPECT_EQ(got.sizes, (std::vector<long>{1, 128}));
        else
            EXPECT_EQ(std::set<long>(got.sizes.begin(), got.sizes.end()), expected);
        // The sets above would hide a size reported twice, so the count is compared with that of
        // the distinct sizes.
        EXPECT_EQ(got.sizes.size(), std::set<long>(got.sizes.begin(), got.sizes.end()).size());
    }
    EXPECT_EQ(sizes_of("charter", FONT_STYLE_ANY, 1).sizes.size(), 1u);
}

TEST_F(FontListsTest, SizesOfADatabaseFamilyComeFromItsRow)
{
    // Each family has four rows, one for each style. Courier is the second family, so its bold row
    // is 4 + 1 = 5.
    const zeb::FontDbRow& courier_bold = zeb::font_db().rows[5];
    ASSERT_NE(courier_bold.sizes, nullptr);
    const bool scalable = courier_bold.scalable != FALSE;
    // The capital letter is deliberate input: the family is found in the database without regard
    // to case.
    const Sizes got = sizes_of("Courier", FONT_STYLE_BOLD);
    EXPECT_EQ(got.scalable != FALSE, scalable);
    if (scalable) {
        EXPECT_EQ(got.sizes, (std::vector<long>{1, 128}));
    } else {
        std::set<long> expected;
        // The array carries no count; a negative entry ends it.
        for (const int* s = courier_bold.sizes; *s >= 0; ++s)
            expected.insert(*s);
        EXPECT_EQ(std::set<long>(got.sizes.begin(), got.sizes.end()), expected);
    }
}

TEST_F(FontListsTest, StylesOfTheDatabaseAndOfTheServer)
{
    EXPECT_EQ(styles_of("times"), (std::vector<long>{0, 1, 2, 3}));
    // A family of the database offers its four styles at 99 points as well.
    EXPECT_EQ(styles_of("helvetica", 99), (std::vector<long>{0, 1, 2, 3}));

    const struct {
        const char* family;
        long size;
        const char* pattern;
    } cases[] = {{"charter", 0, "-*-charter-*-*-*-*-*-*-*-*-*-*-*-*"},
                 {"fixed", 0, "-*-fixed-*-*-*-*-*-*-*-*-*-*-*-*"},
                 {"lucidatypewriter", 14, "-*-lucidatypewriter-*-*-*-*-*-140-*-*-*-*-*-*"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        std::set<long> expected;
        for (const std::string& name : xlsfonts(c.pattern)) {
            // The style is built from bits: bold adds 1 and a slant adds 2, so a bold oblique name
            // gives 3. Oblique and italic both count, as families use one letter or the other.
            long style = zeb::xlfd::field(name, 2) == "bold" ? 1 : 0;
            const std::string_view slant = zeb::xlfd::field(name, 3);
            if (slant == "o" || slant == "i")
                style += 2;
            expected.insert(style);
        }
        // With nothing expected, an empty answer would pass and the case would have tested
        // nothing.
        ASSERT_FALSE(expected.empty());
        const std::vector<long> got = styles_of(c.family, c.size);
        EXPECT_EQ(std::set<long>(got.begin(), got.end()), expected);
        EXPECT_EQ(got.size(), expected.size());
    }
    EXPECT_TRUE(styles_of("no such family").empty());
}

TEST_F(FontListsTest, MappedFamilySizeAndStyleAreWhatTheXNameSays)
{
    FONT f = zebv_font_create();
    zebv_font_set_win(f, xm_task_win);
    zebv_font_set_native_desc(f, "X1101/adobe/times/bold/i/normal//25/180/100/100/p/*/iso8859/1");
    EXPECT_STREQ(zebk_font_get_family_mapped(f), "times");
    // The size comes from field 7, where 180 tenths are 18 points, and not from the 25 pixels in
    // the field before it.
    EXPECT_EQ(zebk_font_get_size_mapped(f), 18);
    EXPECT_EQ(zebk_font_get_style_mapped(f), FONT_STYLE_BOLD | FONT_STYLE_ITALIC);
    EXPECT_FALSE(zebk_font_is_print(f));
    EXPECT_TRUE(zebk_font_is_mapped(f));
    EXPECT_TRUE(zebk_font_is_scalable(f));

    // A name open in weight and slant stands for the server's first font of it.
    const char kOpen[] = "X1101/*/courier/*/*/normal//*/120/75/75/m/*/iso8859/1";
    zebv_font_set_native_desc(f, kOpen);
    // Must be asked before zebk_font_is_mapped below, which settles the open name on a real font
    // and thereby gives it a definite style.
    EXPECT_EQ(zebk_font_get_style_mapped(f), FONT_STYLE_ANY);
    EXPECT_TRUE(zebk_font_is_mapped(f));
    int count = 0;
    char** names = XListFonts(toolkit_.observer(),
                              "-*-courier-*-*-normal--*-120-75-75-m-*-iso8859-1", 1, &count);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(native(f).name, names[0]);
    XFreeFontNames(names);
    EXPECT_NE(zebk_font_get_style_mapped(f), FONT_STYLE_ANY);
    // The lookup is remembered, so the same name need not be sought on the server again.
    EXPECT_EQ(native(f).verified, 1);

    // A null descriptor unmaps the font; the queries then answer with empty or zero values instead
    // of the former font's.
    zebv_font_set_native_desc(f, nullptr);
    EXPECT_FALSE(zebk_font_is_mapped(f));
    EXPECT_STREQ(zebk_font_get_family_mapped(f), "");
    EXPECT_EQ(zebk_font_get_size_mapped(f), 0);
    EXPECT_FALSE(zebk_font_is_scalable(f));
    zebv_font_destroy(f);
}

}  // namespace
