// X bitmaps and X pixmaps: netpbm's files give its pixels; the bounds of what a file supplies.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/image/readers.h"
#include "tests/core/image/image_fixtures.h"
#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "zeb/image.h"

namespace {

using zeb::test::ErrorCapture;
using zeb::test::MemoryInput;
using zeb::test::Picture;

// Checks the X bitmap and X pixmap readers from two sides. Pictures made here go through netpbm's
// converters into a scratch directory and back through zebv_image_read, where the pixels must
// match. Hand-written texts go from memory straight to the reader of their format, and tables of
// cases give the expected image or message ids. An ErrorCapture is opened before each checked
// read, so the ids compared are those of that read. What the pixmap reader accepts also depends on
// the display class, which is set before each pixmap read.
constexpr MSG_ID kNoTerminator = 0x01590001;
// Unlike kNoTerminator, which is expected together with a usable image, this id and the ones after
// it are expected with a null image.
constexpr MSG_ID kBadDeclaration = 0x01590002;
constexpr MSG_ID kBadValues = 0x01590003;
constexpr MSG_ID kTooManyCharacters = 0x01590004;
constexpr MSG_ID kBadColors = 0x01590005;
constexpr MSG_ID kBadPixels = 0x01590006;
constexpr MSG_ID kBadExtensions = 0x01590007;

// The class decides which key of a colour line counts. Here "c #F00" gives red; under class 0 the
// same line fails with kBadColors unless an "m" pair such as "m white" is present.
constexpr long kColorClass = 5;
constexpr long kMonoClass = 0;

// With two colours only the column matters: y * 3 is a multiple of three, so x = 0, 3, 6 and so on
// are black in each row. Otherwise the remainder picks a multiple of 0x1F3A57, cut to 24 bits:
// with 7 colours, x = 2 and y = 1 give i = 13, remainder 6 and the colour 0xBB5E0A.
Picture pattern(int width, int height, int colors)
{
    Picture p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned i = static_cast<unsigned>(x * 5 + y * 3);
            p.pixels.push_back(colors == 2
                                   ? (i % 3 == 0 ? 0 : 0xFFFFFF)
                                   : (i % static_cast<unsigned>(colors)) * 0x1F3A57u & 0xFFFFFF);
        }
    }
    return p;
}

TEST(Xbm, NetpbmBitmapsGiveTheirPixels)
{
    zeb::test::ScratchDir dir;
    // Widths 10 and 13 leave 6 and 3 spare bits in the last byte of a row; 16 fills its bytes
    // exactly.
    for (const int width : {10, 13, 16}) {
        SCOPED_TRACE(width);
        const Picture picture = pattern(width, 4, 2);
        zeb::test::write_pnm(dir.at("in.pbm"), picture, true);
        ASSERT_TRUE(zeb::test::run("pbmtoxbm " + dir.at("in.pbm") + " > " + dir.at("in.xbm")));
        ErrorCapture capture;
        IMAGE image = zebv_image_read(dir.at("in.xbm").c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(zebv_image_get_format(image), IMAGE_FORMAT_INDEXED);
        EXPECT_EQ(zebv_image_get_ncolors(image), 2);
        // The pixel comparison goes through colours and would not notice a swapped table, so the
        // place of black is checked on its own.
        EXPECT_EQ(zebv_image_get_clut(image, 0), COLOR_BLACK);
        EXPECT_EQ(zeb::test::pixels_of(image).pixels, picture.pixels);
        EXPECT_TRUE(capture.ids().empty());
        zebv_image_destroy(image);
    }
}

// Being read and giving a message are independent: a case may expect both an image and an id.
// first_row is compared only when read is true.
struct XbmCase {
    const char* name;
    const char* text;
    bool read;
    std::vector<MSG_ID> ids;
    const char* first_row;  // pixels of row 0, 'b' black and 'w' white
};

// The lowest bit of a value is the leftmost pixel and a set bit is black, so at width 2 the value
// 0x01 reads "bw" and 0x02 reads "wb". At width 10 the second value, 0xFE, supplies pixels 8 and 9
// from its two low bits, 0 and 1: white, then black. Refused texts expect no message at all, while
// a missing brace, or a comma before it, still yields the image along with kNoTerminator.
const XbmCase kXbm[] = {
    {"width 10: the high bits of the second value are ignored",
     "#define a_width 10\n#define a_height 1\nstatic char a[] = {\n 0x01, 0xFE };\n",
     true,
     {},
     "bwwwwwwwwb"},
    {"the first define is the width whatever its name",
     "#define a_height 2\n#define a_width 1\n#define x_hot 0\n#define y_hot 0\n{0x01};",
     true,
     {},
     "bw"},
    {"no closing brace", "#define w 2\n#define h 1\n{ 0x02", true, {kNoTerminator}, "wb"},
    {"a trailing comma", "#define w 2\n#define h 1\n{ 0x02, };", true, {kNoTerminator}, "wb"},
    {"a long run of hex digits keeps its low byte",
     "#define w 8\n#define h 1\n{ 0x0000000000000000000000000000000000000000000000000081 }",
     true,
     {},
     "bwwwwwwb"},
    {"a comment first", "/* a bitmap */\n#define w 1\n#define h 1\n{ 0x01 }", false, {}, ""},
    {"a value without 0x", "#define w 8\n#define h 1\n{ 12 }", false, {}, ""},
    {"too few values", "#define w 8\n#define h 2\n{ 0x01 }", false, {}, ""},
    {"no brace", "#define w 8\n#define h 1\n", false, {}, ""},
    {"a height beyond 32767",
     "#define w 1\n#define h 99999999999999999999\n{ 0x01 }",
     false,
     {},
     ""},
    {"a define without a number", "#define w\n#define h 1\n{ 0x01 }", false, {}, ""},
    {"empty", "", false, {}, ""},
};

TEST(Xbm, BoundsAndTheGrammarAsRead)
{
    for (const XbmCase& c : kXbm) {
        SCOPED_TRACE(c.name);
        ErrorCapture capture;
        MemoryInput in(c.text);
        IMAGE image = zebv_image_read_xbm(in.stream());
        // Compared before the branch, so that a refused bitmap is also held to its list of ids,
        // which is empty in each such case.
        EXPECT_EQ(capture.ids(), c.ids);
        if (!c.read) {
            EXPECT_EQ(image, nullptr);
            continue;
        }
        ASSERT_NE(image, nullptr);
        const Picture p = zeb::test::pixels_of(image);
        std::string row;
        for (int x = 0; x < p.width; ++x)
            row += p.at(x, 0) == 0 ? 'b' : 'w';
        EXPECT_EQ(row, c.first_row);
        zebv_image_destroy(image);
    }
    // Long names and long lines overflow nothing.
    const std::string long_name = "#define " + std::string(5000, 'n') + " 3\n#define h 1\n{0x01}";
    // Only the return of the call is tested: neither the image nor its messages are compared.
    MemoryInput in(long_name);
    zebv_image_destroy(zebv_image_read_xbm(in.stream()));
}

TEST(Xpm, NetpbmPixmapsGiveTheirPixels)
{
    // ppmtoxpm writes its colours under the key "c", which the monochrome class does not take.
    zeb::test::set_display_class(kColorClass);
    zeb::test::ScratchDir dir;
    // 120 merely asks for many colours: in 11 x 6 pixels i reaches at most 50 + 15 = 65, so the
    // remainder changes nothing and fewer than 120 colours appear.
    for (const int colors : {2, 7, 120}) {
        SCOPED_TRACE(colors);
        const Picture picture = pattern(11, 6, colors);
        zeb::test::write_pnm(dir.at("in.ppm"), picture, false);
        // -hexonly keeps colour names out of the file, so the result does not hang on a name
        // table. What the converter says on stderr is dropped.
        ASSERT_TRUE(zeb::test::run("ppmtoxpm -hexonly " + dir.at("in.ppm") + " > " +
                                   dir.at("in.xpm") + " 2>/dev/null"));
        ErrorCapture capture;
        IMAGE image = zebv_image_read(dir.at("in.xpm").c_str());
        ASSERT_NE(image, nullptr);
        // The expected count is taken from the picture, since pattern may yield fewer colours than
        // it was asked for.
        const std::set<unsigned> distinct(picture.pixels.begin(), picture.pixels.end());
        EXPECT_EQ(zebv_image_get_ncolors(image), static_cast<int>(distinct.size()));
        EXPECT_EQ(zeb::test::pixels_of(image).pixels, picture.pixels);
        EXPECT_TRUE(capture.ids().empty());
        zebv_image_destroy(image);
    }
}

// Only the values string gets its quotes and comma here. The colour and pixel lines must bring
// their own, which lets a case leave out or malform any of them.
std::string xpm(const std::string& values, const std::string& colors, const std::string& pixels)
{
    return "/* XPM */\nstatic char * a[] = {\n\"" + values + "\",\n" + colors + pixels + "};\n";
}

// A case with a nonzero id expects no image, and its color0 and row0 are then not looked at.
struct XpmCase {
    const char* name;
    long display_class;
    std::string text;
    MSG_ID id;         // 0: read
    unsigned color0;   // table entry 0 when read
    const char* row0;  // indexes of row 0 when read
};

// The values are width, height, number of colours and characters per pixel. With "2 1 2 3" the row
// "  b  a" splits into the codes "  b" and "  a", which are entries 1 and 0, hence "10". Hex
// colours may have one or four digits a channel, so #F00 and #FFFF00000000 both give 0xFF0000,
// while five digits fail. Cases with bad values leave the colours empty, because the values are
// refused before any colour is missed.
const XpmCase kXpm[] = {
    {"twelve digits", kColorClass, xpm("1 1 1 1", "\"a c #FFFF00000000\",\n", "\"a\"\n"), 0,
     0xFF0000, "0"},
    {"three digits", kColorClass, xpm("1 1 1 1", "\"a c #F00\",\n", "\"a\"\n"), 0, 0xFF0000, "0"},
    {"a colour name", kColorClass, xpm("1 1 1 1", "\"a c navy\",\n", "\"a\"\n"), 0, 0x000080, "0"},
    {"five digits", kColorClass, xpm("1 1 1 1", "\"a c #F0000\",\n", "\"a\"\n"), kBadColors, 0, ""},
    {"no digits", kColorClass, xpm("1 1 1 1", "\"a c #\",\n", "\"a\"\n"), kBadColors, 0, ""},
    {"a long run of digits", kColorClass,
     xpm("1 1 1 1", "\"a c #" + std::string(900, 'F') + "\",\n", "\"a\"\n"), kBadColors, 0, ""},
    {"None", kColorClass, xpm("1 1 1 1", "\"a c None\",\n", "\"a\"\n"), kBadColors, 0, ""},
    {"a percentage", kColorClass, xpm("1 1 1 1", "\"a c %50\",\n", "\"a\"\n"), kBadColors, 0, ""},
    {"two-word name", kColorClass, xpm("1 1 1 1", "\"a c light blue\",\n", "\"a\"\n"), kBadColors,
     0, ""},
    {"unknown key", kColorClass, xpm("1 1 1 1", "\"a q #000\",\n", "\"a\"\n"), kBadColors, 0, ""},
    {"no pair", kColorClass, xpm("1 1 1 1", "\"a\",\n", "\"a\"\n"), kBadColors, 0, ""},
    {"shorter than its code", kColorClass, xpm("1 1 1 3", "\"ab\",\n", "\"abc\"\n"), kBadColors, 0,
     ""},
    {"mono display, colour only", kMonoClass, xpm("1 1 1 1", "\"a c #F00\",\n", "\"a\"\n"),
     kBadColors, 0, ""},
    {"mono display takes m", kMonoClass, xpm("1 1 1 1", "\"a c #F00 m white\",\n", "\"a\"\n"), 0,
     0xFFFFFF, "0"},
    {"a row one short", kColorClass, xpm("3 1 1 1", "\"a c #F00\",\n", "\"aa\"\n"), kBadPixels, 0,
     ""},
    {"an unknown code", kColorClass, xpm("2 1 1 1", "\"a c #F00\",\n", "\"ab\"\n"), kBadPixels, 0,
     ""},
    {"a missing row", kColorClass, xpm("1 2 1 1", "\"a c #F00\",\n", "\"a\"\n"), kBadPixels, 0, ""},
    {"codes that differ in their third character, spaces included", kColorClass,
     xpm("2 1 2 3", "\"  a c #F00\",\n\"  b c #00F\",\n", "\"  b  a\"\n"), 0, 0xFF0000, "10"},
    {"the first of equal codes", kColorClass,
     xpm("1 1 2 2", "\"xy c #F00\",\n\"xy c #00F\",\n", "\"xy\"\n"), 0, 0xFF0000, "0"},
    {"eleven characters a pixel", kColorClass, xpm("1 1 1 11", "", ""), kTooManyCharacters, 0, ""},
    {"more than 256 colours", kColorClass, xpm("1 1 257 1", "", ""), kBadValues, 0, ""},
    {"a side beyond 32767", kColorClass, xpm("40000 1 1 1", "", ""), kBadValues, 0, ""},
    {"three numbers", kColorClass, xpm("1 1 1", "", ""), kBadValues, 0, ""},
    {"no declaration", kColorClass, "\"1 1 1 1\",\n", kBadDeclaration, 0, ""},
    {"CR LF line ends", kColorClass, "/* XPM */\r\nstatic char * a[] = {\r\n\"1 1 1 1\",\r\n",
     kBadDeclaration, 0, ""},
    {"extensions closed", kColorClass,
     xpm("1 1 1 1 0 0 XPMEXT", "\"a c #F00\",\n", "\"a\",\n\"XPMEXT ext\",\n\"XPMENDEXT\"\n"), 0,
     0xFF0000, "0"},
    {"extensions not closed", kColorClass,
     xpm("1 1 1 1 XPMEXT", "\"a c #F00\",\n", "\"a\",\n\"XPMEXT ext\",\n"), kBadExtensions, 0, ""},
    {"comments on lines of their own and within strings' lines", kColorClass,
     "/* XPM */\nstatic char *a[] = {\n/* width height ncolors chars_per_pixel */\n\"2 1 2 1\",\n"
     "/* colors */\n\"a c #F00\",\n/* two\nlines */\"b c #00F\",\n/* pixels */\n\"ba\"\n};\n",
     0, 0xFF0000, "10"},
};

TEST(Xpm, BoundsAndTheGrammarAsRead)
{
    for (const XpmCase& c : kXpm) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, as a monochrome case would otherwise decide how the cases after
        // it are read.
        zeb::test::set_display_class(c.display_class);
        ErrorCapture capture;
        MemoryInput in(c.text);
        IMAGE image = zebv_image_read_xpm(in.stream());
        if (c.id != 0) {
            EXPECT_EQ(image, nullptr);
            // Exactly one id is expected, so the first fault must end the read without a trail of
            // further messages.
            EXPECT_EQ(capture.ids(), std::vector<MSG_ID>{c.id});
            continue;
        }
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(capture.ids().empty());
        EXPECT_EQ(zebv_image_get_clut(image, 0), c.color0);
        // Each index becomes a single digit, which works for indexes up to 9; the pixmaps read
        // here have at most two colours.
        std::string row;
        short width = 0;
        zebv_image_get_dimensions(image, &width, nullptr);
        for (short x = 0; x < width; ++x)
            row += static_cast<char>('0' + zebv_image_get_scanline(image, 0)[x]);
        EXPECT_EQ(row, c.row0);
        zebv_image_destroy(image);
    }
}

TEST(Xpm, DetectionNeedsTheDeclarationAndTheValues)
{
    // The values line suffices without any colour or pixel line, so a positive answer does not
    // promise that the pixmap can be read.
    MemoryInput good(xpm("1 1 1 1", "", ""));
    EXPECT_TRUE(zebvi_image_is_xpm(good.stream()));
    MemoryInput no_values("static char * a[] = {\n};\n");
    EXPECT_FALSE(zebvi_image_is_xpm(no_values.stream()));
    MemoryInput empty("");
    EXPECT_FALSE(zebvi_image_is_xpm(empty.stream()));
    EXPECT_FALSE(zebvi_image_is_xbm(empty.stream()));
}

}  // namespace
