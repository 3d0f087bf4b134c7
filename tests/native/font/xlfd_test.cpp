// X font names, descriptors and the choices of the font database, without a display.
#include "native/font/xlfd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "native/font/font_db.h"
#include "native/font/font_match.h"
#include "native/font/xfont.h"
#include "tests/support/errors.h"
#include "tests/support/window_records.h"
#include "xm/app/startup.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace {

// The native part of a font the test made.
zeb_native_font& native(FONT font)
{
    zeb_native_font* n = zeb::native_font(font);
    if (n == nullptr)
        std::abort();
    return *n;
}

using zeb::test::ErrorCapture;

// One font in both notations: the descriptor has the platform name in front and slashes for
// dashes. Counting from 0 at the foundry, field 6 is 12 pixels and field 7 is 120 tenths, or 12
// points.
constexpr char kName[] = "-adobe-courier-bold-o-normal--12-120-75-75-m-70-iso8859-1";
constexpr char kDesc[] = "X1101/adobe/courier/bold/o/normal//12/120/75/75/m/70/iso8859/1";

// Takes over a string that a conversion allocated, and frees it. A null result becomes a visible
// text, so that it fails a comparison instead of crashing it.
std::string owned(char* text)
{
    std::string result = text != nullptr ? text : "<null>";
    zebv_mem_free(text);
    return result;
}

TEST(XFontName, DescriptorAndNameConvertBothWays)
{
    EXPECT_EQ(owned(zebk_font_XLFD_cvt(kName)), kDesc);
    EXPECT_EQ(owned(zebk_font_native_desc_cvt(kDesc)), kName);
    // The slash after the platform name already belongs to the name, where it becomes the leading
    // dash.
    EXPECT_EQ(owned(zebk_font_native_desc_cvt("X1101/")), "-");
    // Text too short to hold the platform name and its slash has no X name at all, which is told
    // apart from an empty one by null.
    for (const char* short_desc : {"X1101", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(zebk_font_native_desc_cvt(short_desc), nullptr);
    EXPECT_EQ(zebk_font_XLFD_cvt(nullptr), nullptr);
}

TEST(XFontName, FieldsWildcardsAndSizes)
{
    const struct {
        int field;
        const char* text;
    } fields[] = {{0, "adobe"}, {2, "bold"}, {5, ""}, {7, "120"}, {13, "1"}};
    for (const auto& f : fields)
        EXPECT_EQ(zeb::xlfd::field(kName, f.field), f.text);
    // A field beyond the last has null data, whereas field 5 above is present but empty; the two
    // must not be confused.
    EXPECT_EQ(zeb::xlfd::field(kName, 14).data(), nullptr);

    char out[zeb::xlfd::kNameBuffer];
    // For font sets only family, weight, slant, width and point size stay fixed. The open charset
    // lets one name match fonts of several charsets.
    ASSERT_TRUE(zeb::xlfd::wildcard_fields(kName, zeb::xlfd::kFontSetFields, out));
    EXPECT_STREQ(out, "-*-courier-bold-o-normal-*-*-120-*-*-*-*-*-*");
    // Opens pixel size, point size and average width, the three fields that change with the size
    // of a font.
    ASSERT_TRUE(zeb::xlfd::wildcard_fields(kName, zeb::xlfd::kSizeFields, out));
    EXPECT_STREQ(out, "-adobe-courier-bold-o-normal--*-*-75-75-m-*-iso8859-1");

    // The size in points is written as tenths into field 7, so 14 becomes 140. The other fields
    // stay, even a pixel size of 0. In the last pattern field 7 exists but is empty, which is
    // enough to take 90.
    const struct {
        const char* pattern;
        long size;
        const char* sized;
    } sizes[] = {
        {"-adobe-courier-medium-r-normal--*-*-75-75-m-*-iso8859-1", 14,
         "-adobe-courier-medium-r-normal--*-140-75-75-m-*-iso8859-1"},
        {"-bitstream-charter-medium-r-normal--0-0-75-75-p-0-iso8859-1", 13,
         "-bitstream-charter-medium-r-normal--0-130-75-75-p-0-iso8859-1"},
        // The whole field goes, however many digits it has.
        {"-adobe-courier-medium-r-normal--*-120-75-75-m-*-iso8859-1", 8,
         "-adobe-courier-medium-r-normal--*-80-75-75-m-*-iso8859-1"},
        {"-a-b-c-d-e-f-g-", 9, "-a-b-c-d-e-f-g-90"},
    };
    for (const auto& s : sizes) {
        ASSERT_TRUE(zeb::xlfd::sized_name(s.pattern, s.size, out));
        EXPECT_STREQ(out, s.sized);
    }
}

TEST(XFontName, DescriptorsTakeAStyleOrASizeInTheirFields)
{
    // Bold is written with a leading asterisk, which also matches weights such as demibold. Italic
    // is written as "i" even where the descriptor had "o", and plain sets both fields back to
    // medium and "r".
    const struct {
        long style;
        const char* desc;
    } styles[] = {
        {FONT_STYLE_BOLD | FONT_STYLE_ITALIC,
         "X1101/adobe/courier/*bold/i/normal//12/120/75/75/m/70/iso8859/1"},
        {FONT_STYLE_PLAIN, "X1101/adobe/courier/medium/r/normal//12/120/75/75/m/70/iso8859/1"},
    };
    for (const auto& s : styles)
        EXPECT_EQ(owned(zebk_font_update_wildcard_style(s.style, kDesc)), s.desc);
    // 24 points become 240 and 8 become 80, so the new text may be as long as the old or shorter.
    EXPECT_EQ(owned(zebk_font_update_wildcard_size(24, kDesc)),
              "X1101/adobe/courier/bold/o/normal//12/240/75/75/m/70/iso8859/1");
    EXPECT_EQ(owned(zebk_font_update_wildcard_size(8, kDesc)),
              "X1101/adobe/courier/bold/o/normal//12/80/75/75/m/70/iso8859/1");
    // A descriptor without those fields keeps what it has.
    EXPECT_EQ(owned(zebk_font_update_wildcard_size(8, "X1101/a/b")), "X1101/a/b");
    EXPECT_EQ(owned(zebk_font_update_wildcard_style(1, "X1101")), "X1101");
    // A null descriptor gives null back, while one that is merely too short is returned as a copy.
    EXPECT_EQ(zebk_font_update_wildcard_size(8, nullptr), nullptr);
}

TEST(XFontName, FieldsThatANameLacksReadAsEmpty)
{
    FONT font = zebv_font_create();
    zebv_font_set_native_desc(font, "X1101/misc/fixed");
    EXPECT_STREQ(zebk_font_get_family_mapped(font), "fixed");
    // The descriptor ends after the family, so there is no size to read and 0 is returned; missing
    // weight and slant count as plain.
    EXPECT_EQ(zebk_font_get_size_mapped(font), 0);
    EXPECT_EQ(zebk_font_get_style_mapped(font), FONT_STYLE_PLAIN);
    zebv_font_set_native_desc(font, "X1101/misc");
    EXPECT_STREQ(zebk_font_get_family_mapped(font), "");
    zebv_font_destroy(font);
}

TEST(XFontName, NamesBeyondTheLimitDoNotFit)
{
    // The name has 277 characters, more than a name buffer takes.
    const std::string long_name = "-a-" + std::string(250, 'b') + "-c-d-e-f-g-h-i-j-k-l-m-n";
    char out[zeb::xlfd::kNameBuffer] = "old";
    EXPECT_FALSE(zeb::xlfd::wildcard_fields(long_name, zeb::xlfd::kSizeFields, out));
    // The earlier content is gone: after a failure the buffer holds an empty string and no cut-off
    // name that could match some other font.
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(zeb::xlfd::sized_name(long_name, 12, out));
    EXPECT_FALSE(zeb::xlfd::replace_field(long_name, 7, "0", out));
    // A descriptor of any length is rewritten into a buffer of its own size.
    const std::string long_desc = "X1101/a/" + std::string(300, 'b') + "/c/d/e/f/g/h/i/j/k/l/m/n";
    // Field 7 is "h" here and becomes "120", which makes the text two characters longer.
    EXPECT_EQ(owned(zebk_font_update_wildcard_size(12, long_desc.c_str())).size(),
              long_desc.size() + 2);
    // The weight "c" becomes "*bold", four characters more, and the slant "d" becomes "r", which
    // changes nothing.
    EXPECT_EQ(owned(zebk_font_update_wildcard_style(1, long_desc.c_str())).size(),
              long_desc.size() + 4);
    // The limit from both sides: each slash turns into a dash, and 199 characters still fit while
    // 200 do not.
    EXPECT_FALSE(zeb::xlfd::name_of_desc("X1101" + std::string(200, '/'), out));
    EXPECT_TRUE(zeb::xlfd::name_of_desc("X1101" + std::string(199, '/'), out));
    EXPECT_EQ(std::string(out), std::string(199, '-'));
}

TEST(XFontName, SizingANameWithoutAPointSizeFieldIsFatal)
{
    ErrorCapture errors;
    char out[zeb::xlfd::kNameBuffer];
    // Three fields are too few to reach field 7. Unlike the pattern above that ended in an empty
    // field, there is no place to put the size, so the call fails and reports it.
    EXPECT_FALSE(zeb::xlfd::sized_name("-misc-fixed-medium", 12, out));
    ASSERT_EQ(errors.seen().size(), 1u);
    EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
}

TEST(NativeFont, StoresTheNameOfItsDescriptorWithinBounds)
{
    FONT font = zebv_font_create();
    zebv_font_set_native_desc(font, kDesc);
    EXPECT_STREQ(native(font).name, kName);

    // A descriptor whose name no X font can have stores none.
    const std::string too_long = "X1101/" + std::string(250, 'a');
    zebv_font_set_native_desc(font, too_long.c_str());
    // The name would have 251 characters. It is left empty instead of being cut off, and a font
    // without a name never counts as valid.
    EXPECT_STREQ(native(font).name, "");
    EXPECT_FALSE(zebk_font_has_valid_native_desc(font));
    zebv_font_destroy(font);
}

TEST(NativeFont, FontSetsOfMultibyteTextLeaveTheCharsetOpen)
{
    // The name is made when the descriptor is set, so the flag has to be on before that. It is
    // global and is turned off again for the tests that follow.
    zeb_mb_aware = TRUE;
    FONT font = zebv_font_create();
    zebv_font_set_native_desc(font, kDesc);
    // The same form that wildcard_fields gives for kFontSetFields.
    EXPECT_STREQ(native(font).name, "-*-courier-bold-o-normal-*-*-120-*-*-*-*-*-*");
    zebv_font_destroy(font);
    zeb_mb_aware = FALSE;
}

TEST(NativeFont, NeedsRemapForAnotherKindOfWindowOrNone)
{
    const WINDOW top = zeb::test::make_window(WK_TOPLEVEL, W_DOC);
    const WINDOW child = zeb::test::make_window(WK_CHILD, W_PLAIN, top);
    const WINDOW print = zeb::test::make_window(WK_PRINT, W_PRINT);
    // What matters is whether both windows draw to the screen or both print: a child and its
    // top-level window can share a mapping, a print window and a screen window cannot. Without a
    // window on either side nothing can be assumed, so the font is mapped again.
    const struct {
        WINDOW own;
        WINDOW other;
        BOOLEAN remap;
    } cases[] = {{top, child, FALSE},  {top, print, TRUE},   {print, print, FALSE},
                 {print, child, TRUE}, {nullptr, top, TRUE}, {top, nullptr, TRUE}};
    FONT font = zebv_font_create();
    for (const auto& c : cases) {
        zebv_font_set_win(font, c.own);
        EXPECT_EQ(zebk_font_needs_remap(font, c.other), c.remap);
    }
    EXPECT_STREQ(zebk_font_get_plat_name(top), "X1101");
    EXPECT_STREQ(zebk_font_get_plat_name(nullptr), "X1101");
    zebv_font_destroy(font);
    // The child goes before the top-level window it belongs to.
    for (WINDOW w : {print, child, top})
        zeb::test::destroy_window(w);
}

TEST(NativeFont, CopyHandsTheLoadedFontOverAndTheNameAlong)
{
    FONT a = zebv_font_create();
    FONT b = zebv_font_create();
    zebv_font_set_native_desc(a, kDesc);
    native(a).verified = 1;
    // Any address serves: nothing is freed without a display.
    static int loaded;
    native(a).x_font = &loaded;

    // With 1 the name and its verified state are copied, but the loaded X font stays with its
    // source.
    zebk_font_copy(b, a, 1);
    EXPECT_STREQ(native(b).name, kName);
    EXPECT_EQ(native(b).verified, 1);
    EXPECT_EQ(native(b).x_font, nullptr);

    // With 2 the loaded font moves over and the source loses it, so it has one owner and cannot be
    // freed twice.
    zebk_font_copy(b, a, 2);
    EXPECT_EQ(native(b).x_font, &loaded);
    EXPECT_EQ(native(a).x_font, nullptr);

    // Unmapping also drops the verified state, since that spoke of the font just let go.
    zebk_font_unmap(b);
    EXPECT_EQ(native(b).x_font, nullptr);
    EXPECT_EQ(native(b).verified, 0);
    zebv_font_destroy(a);
    zebv_font_destroy(b);
}

// A database whose rows have patterns as listed.
struct Rows {
    zeb::FontDbRow rows[zeb::kFontDbRowCount]{};
    // The rows point at this member, so a copied Rows would still point into the original. The
    // test cases therefore hold references to these objects.
    char pattern[2] = "p";

    // Every row gets its family and style, but only those listed get a pattern, and a row without
    // one counts as absent. The style is the remainder by four: row 6 is 6 % 4 = 2, italic.
    explicit Rows(std::initializer_list<int> present)
    {
        for (int i = 0; i < zeb::kFontDbRowCount; ++i) {
            rows[i].family = zeb::font_db().rows[i].family;
            rows[i].style = i % 4;
        }
        for (int i : present)
            rows[i].pattern = pattern;
    }
};

TEST(FontDatabase, RowsFallBackToTheNearestStyleOfTheFamily)
{
    const Rows all({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    // Courier has rows 4 to 7, so only plain and italic exist here. Bold falls back to plain in
    // row 4, and bold italic gives up bold and keeps its slant in row 6. Underline plays no part
    // in the choice.
    const Rows courier_plain_italic({4, 6});
    // Fallback only takes styles away: bold finds its own row 5, but plain does not turn to a
    // bolder or slanted row and gets -1.
    const Rows no_courier_plain({5, 6, 7});
    const struct {
        const Rows& rows;
        const char* family;
        long style;
        int row;
    } cases[] = {
        {all, "Courier", FONT_STYLE_BOLD, 5},
        {courier_plain_italic, "COURIER", FONT_STYLE_BOLD, 4},
        {courier_plain_italic, "courier", FONT_STYLE_BOLD | FONT_STYLE_ITALIC, 6},
        {courier_plain_italic, "courier", FONT_STYLE_ITALIC | FONT_STYLE_UNDERLINE, 6},
        {all, "helvetica", FONT_STYLE_BOLD | FONT_STYLE_ITALIC, 15},
        {all, "system", FONT_STYLE_PLAIN, 0},
        {all, "times", FONT_STYLE_ITALIC, 10},
        {no_courier_plain, "courier", FONT_STYLE_PLAIN, -1},
        {no_courier_plain, "courier", FONT_STYLE_BOLD, 5},
        {all, "fixed", FONT_STYLE_PLAIN, -1},
        {all, nullptr, FONT_STYLE_PLAIN, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.family ? c.family : "null") << " " << c.style);
        EXPECT_EQ(zeb::select_row(c.rows.rows, c.family, c.style), c.row);
    }
}

TEST(FontDatabase, SizesAreTheLargestNotAboveElseTheSmallest)
{
    // Neither sorted nor free of duplicates, so the choice has to look through all entries up to
    // the -1.
    int sizes[] = {8, 10, 12, 14, 12, -1};
    zeb::FontDbRow row{};
    row.sizes = sizes;
    // For 13 the largest size not above it is 12. Nothing is as small as 6, so the smallest, 8, is
    // taken.
    const struct {
        long wanted;
        long chosen;
    } cases[] = {{13, 12}, {6, 8}, {14, 14}, {100, 14}, {8, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(zeb::choose_size(row, c.wanted), c.chosen);

    // A scalable row gives the size asked for, though 13 is not among its sizes.
    row.scalable = TRUE;
    EXPECT_EQ(zeb::choose_size(row, 13), 13);
    // An empty row has no sizes and is not scalable, and -1 says that there is nothing to choose.
    row = zeb::FontDbRow{};
    EXPECT_EQ(zeb::choose_size(row, 13), -1);
}

TEST(FontSearch, ScoresWeightSlantSizeAndCharset)
{
    // A full match scores 500. The wrong weight costs 100 and a charset other than iso8859-1 costs
    // 150. Size is worth up to 100 by the ratio of the smaller to the larger: 10 for 12 points
    // gives 83, hence 483, and 24 for 12 gives 50, hence 450. A scalable font, size 0, counts as
    // an exact fit, and either slant letter serves for italic.
    const struct {
        const char* name;
        bool bold;
        bool italic;
        long size;
        int score;
    } cases[] = {
        {"-adobe-courier-medium-r-normal--12-120-75-75-m-70-iso8859-1", false, false, 12, 500},
        {"-adobe-courier-bold-r-normal--12-120-75-75-m-70-iso8859-1", false, false, 12, 400},
        {"-adobe-courier-bold-r-normal--12-120-75-75-m-70-iso8859-1", true, false, 12, 500},
        {"-adobe-courier-bold-o-normal--12-120-75-75-m-70-iso8859-1", true, true, 12, 500},
        {"-b&h-lucida-bold-i-normal-sans-12-120-75-75-p-0-iso8859-1", true, true, 12, 500},
        {"-adobe-courier-medium-r-normal--10-100-75-75-m-60-iso8859-1", false, false, 12, 483},
        {"-adobe-courier-medium-r-normal--24-240-75-75-m-150-iso8859-1", false, false, 12, 450},
        {"-adobe-courier-medium-r-normal--0-0-75-75-m-0-iso8859-1", false, false, 13, 500},
        {"-jis-fixed-medium-r-normal--16-150-75-75-c-160-jisx0208.1983-0", false, false, 15, 350},
        {"-misc-fixed-medium-r-normal--13-120-75-75-c-70-iso10646-1", false, false, 12, 350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zeb::score_font_name(c.name, c.bold, c.italic, c.size), c.score);
    }
}

}  // namespace
