// Printer font names, descriptors, AFM metrics and text widths.
#include "print/fonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/print/document_fixture.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace {

using zeb::test::Document;

// The caller owns the font and has to destroy it.
FONT make_font(const char* family, long style, long size)
{
    FONT font = zebv_font_create();
    zebv_font_set_family(font, family);
    zebv_font_set_style(font, style);
    zebv_font_set_size(font, size);
    return font;
}

TEST(PrinterFonts, FamiliesAndStylesGiveTheirPostScriptNames)
{
    struct Case {
        const char* family;
        long style;
        const char* name;
        const char* desc;
    };
    // Times slants as "Italic", Courier as "Oblique". A plain "system" font becomes Times-Roman,
    // whose descriptor keeps the full name as the family with the style Normal, and a family that
    // is not known falls back to Courier.
    const Case cases[] = {
        {"times", FONT_STYLE_BOLD | FONT_STYLE_ITALIC, "Times-BoldItalic",
         "POS01/Times/BoldItalic/12"},
        {"helvetica", 0, "Helvetica", "POS01/Helvetica/Normal/12"},
        {"courier", 0, "Courier", "POS01/Courier/Normal/12"},
        {"system", 0, "Times-Roman", "POS01/Times-Roman/Normal/12"},
        {"fixed", FONT_STYLE_ITALIC, "Courier-Oblique", "POS01/Courier/Oblique/12"},
        {"unknown", FONT_STYLE_BOLD, "Courier-Bold", "POS01/Courier/Bold/12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        Document d;
        ASSERT_TRUE(d.open());
        FONT font = make_font(c.family, c.style, 12);
        zeb::zebvi_pr_set_font(d.window(), font);
        EXPECT_STREQ(zebv_font_get_native_desc(font, FALSE), c.desc);
        EXPECT_STREQ(d.window()->fonts[d.window()->current_font].name, c.name);
        EXPECT_NE(d.text().find(std::string("12 /") + c.name + " f\n"), std::string::npos);
        // The descriptor made for it is a valid one, and names the same font again.
        EXPECT_TRUE(zeb::zebvi_pr_font_has_valid_native_desc(font));
        // By now the font carries the descriptor that the first call gave it, so this goes through
        // a font that already has one.
        zeb::zebvi_pr_set_font(d.window(), font);
        EXPECT_STREQ(d.window()->fonts[d.window()->current_font].name, c.name);
        zebv_font_destroy(font);
    }
}

TEST(PrinterFonts, DescriptorsFromNamesAndTheirMappedParts)
{
    struct Case {
        const char* name;
        const char* desc;
        long style;
    };
    // The name is parted at its dash only when a style follows: "Courier-Bold" splits into two
    // parts, but "Times-Roman" stays whole and counts as style 0. The 3 is bold and slanted
    // together.
    const Case cases[] = {
        {"Courier-Bold", "POS01/Courier/Bold/10", FONT_STYLE_BOLD},
        {"Courier", "POS01/Courier/Normal/10", 0},
        {"Times-Roman", "POS01/Times-Roman/Normal/10", 0},
        {"Helvetica-BoldOblique", "POS01/Helvetica/BoldOblique/10", 3},
    };
    FONT font = zebv_font_create();
    for (const Case& c : cases) {
        char* desc = zeb::zebvi_pr_font_name_cvt(c.name, 10);
        EXPECT_STREQ(desc, c.desc);
        zebv_font_set_native_desc(font, desc);
        // The descriptor is allocated for the caller, who frees it with zebv_mem_free.
        zebv_mem_free(desc);
        EXPECT_EQ(zeb::zebvi_pr_get_style_mapped(font), c.style);
        EXPECT_EQ(zeb::zebvi_pr_get_size_mapped(font), 10);
    }
    // The font still has the descriptor of the last case, Helvetica-BoldOblique, of which only the
    // family is wanted.
    EXPECT_STREQ(zeb::zebvi_pr_get_family_mapped(font), "Helvetica");
    // An empty style part reads as 0. An unknown one such as "Demi" also gives 0, but with an
    // error.
    zebv_font_set_native_desc(font, "POS01/Courier//10");
    EXPECT_EQ(zeb::zebvi_pr_get_style_mapped(font), 0);
    zeb::test::ErrorCapture errors;
    zebv_font_set_native_desc(font, "POS01/Courier/Demi/10");
    EXPECT_EQ(zeb::zebvi_pr_get_style_mapped(font), 0);
    EXPECT_TRUE(errors.saw(0x01570001));
    zebv_font_destroy(font);
}

// An afm.dir and AFM files of the test's own in its folder.
class Metrics : public ::testing::Test {
protected:
    // This runs after the member document was made, so it replaces the folder that its constructor
    // set. From then on the prolog is looked for here too, which is why a test that opens the
    // document first copies zebprolg.ps into the folder.
    void SetUp() override { setenv("ZEBPATH", d.dir().path().c_str(), 1); }
    // The files have to be in the folder before this is called, since opening needs the prolog and
    // choosing the font needs the metrics.
    void open_with(const char* family, long size)
    {
        ASSERT_TRUE(d.open());
        FONT font = make_font(family, 0, size);
        zeb::zebvi_pr_set_font(d.window(), font);
        zebv_font_destroy(font);
    }
    Document d;
};

TEST_F(Metrics, AnAfmFileGivesAscentDescentAndWidths)
{
    d.dir().file("zebprolg.ps", zeb::test::read_file(ZEB_TEST_SUPPORT_DIR "/zebprolg.ps"));
    // The list is made awkward on purpose: a comment, leading blanks, a double blank, a name of
    // 400 characters, and Courier-Bold ahead of Courier. Matching only the start of a name would
    // pick bold.afm and its ascender of 900.
    d.dir().file("afm.dir", "% the test's fonts\n  Courier-Bold bold.afm\nCourier  plain.afm\n" +
                                std::string(400, 'z') + " long.afm\n");
    d.dir().file("bold.afm", "Ascender 900\n");
    // The codes 300 and -1 fit no byte. The width of B stands after EndCharMetrics and must not be
    // read.
    d.dir().file("plain.afm",
                 "StartFontMetrics 2.0\nAscender 683\nDescender -217\nStartCharMetrics 3\n"
                 "C 65 ; WX 600 ; N A ;\nC 233 ; WX 1000 ; N eacute ;\nC 300 ; WX 9 ; N x ;\n"
                 "C -1 ; WX 7 ; N y ;\nEndCharMetrics\nC 66 ; WX 5 ; N B ;\n");
    open_with("courier", 12);
    int leading = 0;
    int ascent = 0;
    int descent = 0;
    zeb::zebvi_pr_get_font_metrics(d.window(), &leading, &ascent, &descent);
    // 12 points are 50 dots at 300 dpi. The ascender gives 683 x 50 / 1000 = 34.15 and the
    // descender 217 x 50 / 1000 = 10.85, both cut to whole dots; the descent is positive although
    // the file has -217.
    EXPECT_EQ(ascent, 34);
    EXPECT_EQ(descent, 10);
    EXPECT_EQ(leading, 10);
    // 12 x 300 x 1600 / 72000; the byte above 127 finds its own width.
    EXPECT_EQ(zeb::zebvi_pr_get_text_width(d.window(), "A\xE9", -1), 80);
    // B has no width inside the metrics, so only the 600 of A counts: 600 x 50 / 1000 = 30. The
    // next line gets the same from four letters because its count stops after one.
    EXPECT_EQ(zeb::zebvi_pr_get_text_width(d.window(), "AB", -1), 30);
    EXPECT_EQ(zeb::zebvi_pr_get_text_width(d.window(), "AAAA", 1), 30);
}

TEST_F(Metrics, WithoutMetricsOrWithNoAscenderHalfTheSizeEach)
{
    d.dir().file("zebprolg.ps", zeb::test::read_file(ZEB_TEST_SUPPORT_DIR "/zebprolg.ps"));
    // Times-Roman has no entry, so the first half of the test runs without metrics. Helvetica has
    // a file whose ascender is 0, for the second half.
    d.dir().file("afm.dir", "Helvetica zero.afm\n");
    d.dir().file("zero.afm", "Ascender 0\nDescender 0\nStartCharMetrics\nC 97 ; WX 278 ;\n");
    open_with("times", 10);
    // 10 points are 41.67 dots, and each character counts for half of that. Three make 62.5, cut
    // once at the end to 62; cutting each to 20 first would give 60.
    EXPECT_EQ(zeb::zebvi_pr_get_text_width(d.window(), "abc", -1), 62);
    int ascent = 0;
    int descent = 0;
    // The leading is not wanted here, and null says so.
    zeb::zebvi_pr_get_font_metrics(d.window(), nullptr, &ascent, &descent);
    EXPECT_EQ(ascent, 20);
    FONT font = make_font("helvetica", 0, 10);
    zeb::zebvi_pr_set_font(d.window(), font);
    zebv_font_destroy(font);
    zeb::zebvi_pr_get_font_metrics(d.window(), nullptr, &ascent, &descent);
    EXPECT_EQ(ascent, 20);
    EXPECT_EQ(descent, 20);
    // Only the ascent and descent fall back to half the size. The width still comes from the file,
    // even without an EndCharMetrics: 278 x 10 x 300 / 72000 = 11.58, cut to 11.
    EXPECT_EQ(zeb::zebvi_pr_get_text_width(d.window(), "a", -1), 11);
}

TEST_F(Metrics, FamilyAndStyleListsComeFromAfmDir)
{
    d.dir().file("afm.dir",
                 "% comment-line\nTimes-Roman a.afm\nTimes-Bold b.afm\nTimes-BoldItalic c.afm\n"
                 "  Courier d.afm\nTimes-Roman e.afm\n");
    char* names[8] = {};
    const int count = zeb::zebvi_pr_fmap_get_families(nullptr, names, 8);
    // Three Times names and a repeated one make a single family, and the families come in the
    // order of their first line. The comment's "comment-line" has a dash like a font name but must
    // not be counted.
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(names[0], "Times");
    EXPECT_STREQ(names[1], "Courier");
    // Each name returned is allocated, and the caller frees it.
    for (int i = 0; i < count; ++i)
        zebv_mem_free(names[i]);
    long styles[8] = {};
    // Times-Roman stands twice in the list but gives the plain style only once.
    ASSERT_EQ(zeb::zebvi_pr_fmap_get_family_styles(nullptr, "Times", styles, 8), 3);
    EXPECT_EQ(styles[0], 0);
    EXPECT_EQ(styles[1], FONT_STYLE_BOLD);
    EXPECT_EQ(styles[2], FONT_STYLE_BOLD | FONT_STYLE_ITALIC);
    long sizes[2] = {};
    BOOLEAN scalable = FALSE;
    EXPECT_EQ(zeb::zebvi_pr_fmap_get_family_sizes(nullptr, "Times", sizes, &scalable, 2), 2);
    EXPECT_EQ(sizes[1], 10000000);
    EXPECT_TRUE(scalable);
}

TEST(PrinterFonts, TextWidthsOfTheTwelveFontsMatchGhostscript)
{
    const char* families[] = {"times", "helvetica", "courier"};
    const std::string text = "Hello World, (quick) fox!";
    for (const char* family : families) {
        for (long style = 0; style < 4; ++style) {
            Document d;
            ASSERT_TRUE(d.open());
            FONT font = make_font(family, style, 12);
            zeb::zebvi_pr_set_font(d.window(), font);
            zebv_font_destroy(font);
            const std::string name = d.window()->fonts[d.window()->current_font].name;
            SCOPED_TRACE(name);
            const long ours = zeb::zebvi_pr_get_text_width(d.window(), text.c_str(), -1);
            // The backslashes keep the parentheses as characters of the PostScript string, and the
            // single quotes keep the shell out of it. stringwidth leaves x and y, of which pop
            // drops the y, and "=" prints the x in points.
            const std::string said = zeb::test::run(
                "gs -q -dSAFER -dNODISPLAY -dBATCH -dNOPAUSE -c '/" + name +
                " findfont 12 scalefont setfont (Hello World, \\(quick\\) fox!) stringwidth pop "
                "= quit' 2>&1");
            // A message in place of a number reads as 0, so the check that follows stops the test
            // and shows what Ghostscript said.
            const double points = std::atof(said.c_str());
            ASSERT_GT(points, 0.0) << said;
            // Ghostscript answers in points and the driver in dots at 300 to the inch, hence 300 /
            // 72. One dot of difference is allowed, as the driver's width is a whole number.
            EXPECT_NEAR(static_cast<double>(ours), points * 300.0 / 72.0, 1.0);
        }
    }
}

}  // namespace
