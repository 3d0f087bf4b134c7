// The font database built at start-up from the application's patterns, and mapping fonts to
// X fonts, on a private X server with the 75 and 100 dpi fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <X11/Xlib.h>

#include "native/font/font_db.h"
#include "native/font/xfont.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/font.h"

namespace {

using zeb::test::ErrorCapture;
using zeb::test::RunningToolkit;
using zeb::test::ToolkitOptions;

// Aborts on a font without a native part, since a reference cannot report it.
zeb_native_font& native(FONT font)
{
    zeb_native_font* n = zeb::native_font(font);
    if (n == nullptr)
        std::abort();
    return *n;
}

ToolkitOptions bare_server()
{
    ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

// Splits tool output into lines. Blank ones are dropped, so no output gives an empty list and not
// one empty name.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            result.push_back(line);
    }
    return result;
}

// The fixture is built anew for each test, so each starts with a fresh server, toolkit and font
// database.
class FontMapTest : public ::testing::Test {
protected:
    // A font of the task window, which start-up made.
    static FONT font(const char* family, long style, long size)
    {
        FONT f = zebv_font_create();
        zebv_font_set_family(f, family);
        zebv_font_set_style(f, style);
        zebv_font_set_size(f, size);
        zebv_font_set_win(f, xm_task_win);
        return f;
    }
    static std::string name(FONT f) { return native(f).name; }
    static std::string field(FONT f, int n)
    {
        // Copied out, since a view would point into the font's name, which changes with its next
        // descriptor.
        return std::string(zeb::xlfd::field(native(f).name, n));
    }
    // Asks the server itself, over the toolkit's connection, whether some font matches the name.
    // The font is freed at once, as only the answer counts.
    static bool loads(const std::string& x_name)
    {
        XFontStruct* loaded = XLoadQueryFont(zeb_display, x_name.c_str());
        if (loaded != nullptr)
            XFreeFont(zeb_display, loaded);
        return loaded != nullptr;
    }

    RunningToolkit toolkit_{bare_server()};
};

TEST_F(FontMapTest, RowsHoldTheApplicationsPatternsAndTheSizesThatXlsfontsShows)
{
    for (const zeb::FontDbRow& row : zeb::font_db().rows) {
        SCOPED_TRACE(row.resource_id);
        ASSERT_NE(row.pattern, nullptr);
        ASSERT_NE(row.sizes, nullptr);
        std::vector<int> sizes;
        // A negative entry ends the array; 0 is a valid entry and stands for a scalable font.
        for (const int* s = row.sizes; *s >= 0; ++s)
            sizes.push_back(*s);
        std::vector<int> listed;
        for (const std::string& x_name :
             lines(zeb::test::run_tool(std::string("xlsfonts -fn '") + row.pattern + "'"))) {
            const long tenths = zeb::xlfd::number(zeb::xlfd::field(x_name, 7));
            // Only whole points count: 120 tenths give 12, while 105 would be left out. A field
            // that holds no number must not be taken for a size either.
            if (tenths >= 0 && tenths % 10 == 0)
                listed.push_back(static_cast<int>(tenths / 10));
        }
        // The row and the tool may list in different orders. Duplicates stay in both lists, so the
        // comparison also checks how often a size occurs.
        std::sort(sizes.begin(), sizes.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(sizes, listed);
        // The server scales its bitmap fonts too, which the list shows as size 0.
        EXPECT_EQ(row.scalable != FALSE, std::count(sizes.begin(), sizes.end(), 0) > 0);
    }
    // The standard resources give "system" Helvetica first.
    EXPECT_EQ(zeb::xlfd::field(zeb::font_db().rows[0].pattern, 1), "helvetica");
    FONT courier = font("courier", FONT_STYLE_BOLD, 12);
    // Compares the pointers: the font is given the row's own array and not a copy, so the caller
    // must not free it.
    EXPECT_EQ(zeb::zebki_font_get_point_sizes(courier), zeb::font_db().rows[5].sizes);
    // Tells which styles the family offers and not which one this font has: the font is bold only,
    // yet italic is in the answer.
    EXPECT_EQ(zeb::zebki_font_get_styles(courier), FONT_STYLE_BOLD | FONT_STYLE_ITALIC);
    zebv_font_destroy(courier);
}

TEST_F(FontMapTest, RowsFallBackToAnyFoundryThenToAServerFontOfTheirFamily)
{
    // The same row is built four times, so each call must replace what the one before it left.
    // Family and style are set beforehand because the last fallback searches by them.
    zeb::FontDbRow row{};
    row.family = "times";
    row.style = FONT_STYLE_BOLD;

    // Patterns are separated by commas, with spaces around them ignored. The first has no font on
    // the server, so the second is taken as it stands.
    EXPECT_TRUE(zeb::build_row(row,
                               " -nobody-times-bold-r-normal--*-*-75-75-p-*-iso8859-1 ,"
                               "-adobe-times-bold-r-normal--*-*-75-75-p-*-iso8859-1"));
    EXPECT_STREQ(row.pattern, "-adobe-times-bold-r-normal--*-*-75-75-p-*-iso8859-1");

    EXPECT_TRUE(zeb::build_row(row, "-nobody-times-bold-r-normal--*-*-75-75-p-*-iso8859-1"));
    // The foundry is opened, and with it the additional style, the sizes and the resolutions.
    // Family, weight, slant, spacing and charset still have to match.
    EXPECT_STREQ(row.pattern, "-*-times-bold-r-normal-*-*-*-*-*-p-*-iso8859-1");

    EXPECT_TRUE(zeb::build_row(row, "-nobody-nothing-bold-r-normal--*-*-75-75-p-*-iso8859-1"));
    ASSERT_NE(row.pattern, nullptr);
    const std::string_view found = row.pattern;
    // Nothing in the pattern helped here, so family and weight come from the row's own "times" and
    // bold.
    EXPECT_EQ(zeb::xlfd::field(found, 1), "times");
    EXPECT_EQ(zeb::xlfd::field(found, 2), "bold");
    // A font found by search has one definite size; opening these fields makes its name a pattern
    // for all sizes again.
    for (int open : zeb::xlfd::kSizeFields)
        EXPECT_EQ(zeb::xlfd::field(found, open), "*");
    // The first entry is not the end mark, so at least one size was found.
    EXPECT_GT(row.sizes[0], -1);

    EXPECT_FALSE(zeb::build_row(row, ""));
    EXPECT_EQ(row.pattern, nullptr);
    EXPECT_EQ(row.sizes, nullptr);
}

TEST_F(FontMapTest, ARowOfAFamilyTheServerLacksStaysAbsentWithoutAFatalMessage)
{
    // Rows are built before any window exists; the "system" font stands in only for windows.
    ErrorCapture errors;
    // The style stays 0 from the initialisation, which is plain.
    zeb::FontDbRow row{};
    row.family = "nothing";
    EXPECT_FALSE(zeb::build_row(row, "-nobody-nothing-medium-r-normal--*-*-75-75-p-*-iso8859-1"));
    EXPECT_EQ(row.pattern, nullptr);
    // A missing row is an ordinary result at start-up, so no message of any severity may be
    // raised.
    EXPECT_TRUE(errors.seen().empty());
}

TEST_F(FontMapTest, StandardFamiliesMapThroughTheirRowToFontsTheServerLoads)
{
    // The slant letter depends on the family: Times is listed with "i" and Helvetica with "o".
    // "system" has no X family of its own and becomes Helvetica.
    const struct {
        const char* family;
        long style;
        long size;
        const char* x_family;
        const char* weight;
        const char* slant;
        const char* tenths;
    } cases[] = {
        {"Courier", FONT_STYLE_BOLD, 14, "courier", "bold", "r", "140"},
        {"times", FONT_STYLE_ITALIC, 24, "times", "medium", "i", "240"},
        {"helvetica", FONT_STYLE_BOLD | FONT_STYLE_ITALIC, 10, "helvetica", "bold", "o", "100"},
        {"system", FONT_STYLE_PLAIN, 14, "helvetica", "medium", "r", "140"},
        // A scalable row takes the size asked for, with its digits in the one field.
        {"times", FONT_STYLE_PLAIN, 13, "times", "medium", "r", "130"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        FONT f = font(c.family, c.style, c.size);
        EXPECT_TRUE(zebk_font_map_using_default(f));
        EXPECT_EQ(field(f, 1), c.x_family);
        EXPECT_EQ(field(f, 2), c.weight);
        EXPECT_EQ(field(f, 3), c.slant);
        EXPECT_EQ(field(f, 7), c.tenths);
        // Field 8 is the horizontal resolution. It is left open, so fonts made for 75 and for 100
        // dpi can both match.
        EXPECT_EQ(field(f, 8), "*");
        EXPECT_TRUE(zebk_font_has_valid_native_desc(f));
        EXPECT_TRUE(loads(name(f)));
        // rfind from position 0 finds the text only at the very start, so this checks the platform
        // prefix.
        EXPECT_EQ(std::string(zebv_font_get_native_desc(f, FALSE)).rfind("X1101/", 0), 0u);
        zebv_font_destroy(f);
    }
}

TEST_F(FontMapTest, OtherFamiliesTakeTheClosestServerFont)
{
    // Charter comes as bitmaps and as a scalable font; 13 points is only had by scaling.
    FONT charter = font("charter", FONT_STYLE_PLAIN, 13);
    EXPECT_TRUE(zebk_font_map_using_default(charter));
    EXPECT_EQ(field(charter, 1), "charter");
    EXPECT_EQ(field(charter, 2), "medium");
    EXPECT_EQ(field(charter, 3), "r");
    EXPECT_EQ(field(charter, 7), "130");
    EXPECT_TRUE(loads(name(charter)));
    zebv_font_destroy(charter);

    // A family the server does not have is drawn in the system font.
    FONT unknown = font("no such family", FONT_STYLE_BOLD, 10);
    FONT system = font("system", FONT_STYLE_PLAIN, 12);
    EXPECT_TRUE(zebk_font_map_using_default(unknown));
    EXPECT_TRUE(zebk_font_map_using_default(system));
    // The unknown family asked for bold at 10 points, yet gets the same descriptor as plain system
    // at 12: its own style and size are given up along with the family.
    EXPECT_TRUE(zebv_font_compare_native_desc(unknown, system));
    EXPECT_TRUE(zebk_font_has_valid_native_desc(unknown));
    zebv_font_destroy(unknown);
    zebv_font_destroy(system);
}

TEST_F(FontMapTest, AnAvailableDescriptorIsKeptAndAMissingOneIsNot)
{
    FONT f = font("helvetica", FONT_STYLE_PLAIN, 12);
    const char kFixed[] = "X1101/misc/fixed/medium/r/normal//13/120/75/75/c/70/iso8859/1";
    zebv_font_set_native_desc(f, kFixed);
    EXPECT_TRUE(zebk_font_has_valid_native_desc(f));
    EXPECT_EQ(native(f).verified, 1);
    // Mapping leaves a descriptor that the server can satisfy as it is, even though this font asks
    // for Helvetica and the descriptor names another family.
    EXPECT_TRUE(zebk_font_map_using_default(f));
    EXPECT_STREQ(zebv_font_get_native_desc(f, FALSE), kFixed);

    zebv_font_set_native_desc(f,
                              "X1101/nobody/nothing/medium/r/normal//13/120/75/75/c/70/iso8859/1");
    EXPECT_FALSE(zebk_font_has_valid_native_desc(f));
    EXPECT_TRUE(zebk_font_map_using_default(f));
    // With the descriptor of no use, mapping starts again from the family, style and size set on
    // the font.
    EXPECT_EQ(field(f, 1), "helvetica");

    // A name the server has is not a font of this platform unless the descriptor says so.
    zebv_font_set_native_desc(f, "POS01/misc/fixed/medium/r/normal//13/120/75/75/c/70/iso8859/1");
    EXPECT_FALSE(zebk_font_has_valid_native_desc(f));
    zebv_font_destroy(f);
}

TEST_F(FontMapTest, FontSetsOfMultibyteTextAreCheckedForEveryCharset)
{
    // Must be set before the descriptor, because the X name is derived from it at that moment and
    // takes another form for font sets. It is a global, so it is put back at the end for the tests
    // that follow.
    zeb_mb_aware = TRUE;
    FONT f = font("helvetica", FONT_STYLE_PLAIN, 12);
    zebv_font_set_native_desc(f,
                              "X1101/adobe/helvetica/medium/r/normal//12/120/75/75/p/67/iso8859/1");
    EXPECT_TRUE(zebk_font_has_valid_native_desc(f));
    zebv_font_set_native_desc(f,
                              "X1101/nobody/nothing/medium/r/normal//12/120/75/75/p/67/iso8859/1");
    EXPECT_FALSE(zebk_font_has_valid_native_desc(f));
    zebv_font_destroy(f);
    zeb_mb_aware = FALSE;
}

}  // namespace
