// The lines that figures, tools, text and the clip write for the prolog.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "print/figures.h"
#include "print/fonts.h"
#include "print/tools.h"
#include "tests/print/document_fixture.h"
#include "zeb/font.h"

namespace {

using zeb::test::Document;

// Every test starts on an open page, with what the header and the page start wrote already
// skipped, so the expected strings hold only the lines of the calls under test.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(d.open());
        zebk_print_open_page(d.record());
        start = d.text().size();
    }
    // What was written since the page began, or since the last call.
    std::string written()
    {
        const std::string text = d.text();
        std::string part = text.substr(start);
        // Moving the mark makes each call return only new lines; calling it without using the
        // result throws away the output of the setup.
        start = text.size();
        return part;
    }
    Document d;
    std::size_t start = 0;
};

// RECT is {top, left, bottom, right} and POINT is {y, x}. PostScript counts y upwards, so y
// becomes 3300 - y: the bottom of 400 is written as 2900, and the point {10, 20} as "20 3290".
TEST_F(Drawing, FiguresWriteTheirOperandsOnTheFlippedPage)
{
    const RECT rect{100, 200, 400, 500};
    const RECT oval{0, 0, 7, 5};
    const POINT points[] = {{10, 20}, {30, 40}, {50, 60}};
    zeb::PrintWindow* pw = d.window();
    zeb::zebvi_pr_draw_rect(pw, &rect);
    zeb::zebvi_pr_draw_roundrect(pw, &rect, 40, 20);
    // The oval is 5 wide and 7 high. Halving drops the remainder, giving radii 2 and 3 and a
    // centre at x 2 and y 3300 - 3 = 3297.
    zeb::zebvi_pr_draw_oval(pw, &oval);
    zeb::zebvi_pr_draw_pie(pw, &rect, 500, 250, 350, 100);
    zeb::zebvi_pr_draw_arc(pw, &rect, 500, 250, 350, 100);
    zeb::zebvi_pr_draw_polygon(pw, points, 3);
    zeb::zebvi_pr_draw_polyline(pw, points, 2);
    // A polygon of two points and a polyline of one have nothing to draw and must write nothing;
    // the expected text ends with the polyline before them.
    zeb::zebvi_pr_draw_polygon(pw, points, 2);
    zeb::zebvi_pr_draw_polyline(pw, points, 1);
    EXPECT_EQ(written(),
              "300 300 200 2900 dr\n"
              "300 20 300 10 200 2900 drr\n"
              "2 3 2 3297 do\n"
              "150 150 350 3050 500 3050 350 3200 dp\n"
              "150 150 350 3050 500 3050 350 3200 da\n"
              "20 3290 b\n40 3270 l\n60 3250 dg\n"
              "20 3290 b\n40 3270 dl\n");
}

TEST_F(Drawing, ArrowLinesLeaveThePenAtTheirEnd)
{
    zeb::PrintWindow* pw = d.window();
    zeb::zebvi_pr_draw_line(pw, POINT{60, 50});
    zeb::zebvi_pr_draw_aline(pw, POINT{80, 70}, FALSE, TRUE);
    EXPECT_EQ(written(), "50 3240 dl\n70 3220 2 l^\n");
    // With the arrow at the start, currentpoint leaves the old pen position on the stack, the pen
    // moves to the far end, and the line is drawn back to the saved point. That ends at the wrong
    // end, hence the last mv.
    zeb::zebvi_pr_draw_aline(pw, POINT{90, 10}, TRUE, FALSE);
    EXPECT_EQ(written(), "currentpoint\n10 3210 mv\n2 l^\n10 3210 mv\n");
    // For two arrows the line is drawn there and back, each time with the arrow at the end it
    // reaches, and the pen is moved to the far end once more.
    zeb::zebvi_pr_draw_aline(pw, POINT{100, 20}, TRUE, TRUE);
    EXPECT_EQ(written(), "currentpoint\n20 3200 2 l^\n20 3200 mv 2 l^\n20 3200 mv\n");
    zeb::zebvi_pr_draw_aline(pw, POINT{110, 30}, FALSE, FALSE);
    EXPECT_EQ(written(), "30 3190 dl\n");
}

TEST_F(Drawing, TextIsEscapedAndSplitEveryFiftyCharacters)
{
    struct Case {
        std::string text;
        long count;
        std::string inside;
    };
    const std::string fifty(50, 'a');
    // A count of -1 takes the text up to its terminator, while 3 takes only "abc". In the last
    // case 102 characters are split after 50 and after 100; PostScript ignores a backslash
    // followed by a line end inside a string, so the split does not print.
    const Case cases[] = {
        {"a(b)\\c", -1, "a\\(b\\)\\\\c"},
        {"\xE9\x01z", -1, "\\351\\001z"},
        {"abcdef", 3, "abc"},
        {fifty + fifty + "bc", -1, fifty + "\\\n" + fifty + "\\\nbc"},
    };
    for (const Case& c : cases) {
        zeb::zebvi_pr_draw_text(d.window(), 5, 100, c.text.c_str(), c.count);
        EXPECT_EQ(written(), "(" + c.inside + ") 5 3200 dt\n");
    }
}

TEST(TextEscaping, BytesOfAMultibyteCharacterThatAStringReservesAreEscaped)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    // The second byte of each pair has the code of a character that PostScript strings reserve:
    // 0x5C is the backslash and 0x28 the left parenthesis. Each gets a backslash before it, while
    // the lead bytes pass through unchanged.
    const unsigned char sjis[] = {0x95, 0x5C, 0x83, 0x28};
    zeb::write_escaped_char(out, sjis, 2);
    zeb::write_escaped_char(out, sjis + 2, 2);
    // The buffer and its size are dependable only after a flush or a close, so the stream is
    // closed before they are read. The buffer is then the caller's to free.
    std::fclose(out);
    EXPECT_EQ(std::string(buffer, size), "\x95\\\\\x83\\(");
    std::free(buffer);
}

TEST_F(Drawing, ToolsWriteTheirValues)
{
    zeb::PrintWindow* pw = d.window();
    // A width of 0 is written as 1. Colour parts are divided by 255 and cut after three digits:
    // 0x80 is 128 / 255 = 0.50196, written as .501 where rounding would give .502.
    const CPEN pen{0, PATTERN_SOLID, PEN_STYLE_DOTTED, 0xFF8000};
    zeb::zebvi_pr_set_cpen(pw, &pen);
    EXPECT_EQ(written(), "1 pw\n2 1 psp\n/pen_rgb [1 .501 0] def\n");
    const CBRUSH brush{PATTERN_CROSS, 0x0000FF};
    zeb::zebvi_pr_set_cbrush(pw, &brush);
    EXPECT_EQ(written(), "brush_cross\n/brush_rgb [0 0 1] def\n");
    // The draw mode writes no PostScript and is only kept, as the read-back below shows. Setting
    // opaque text twice to the same value gives one line.
    zeb::zebvi_pr_set_draw_mode(pw, DRAW_MODE_XOR);
    zeb::zebvi_pr_set_opaque_text(pw, TRUE);
    zeb::zebvi_pr_set_opaque_text(pw, TRUE);
    EXPECT_EQ(written(), "/opaque_text true def\n");
    CTOOLS tools{};
    zeb::zebvi_pr_get_draw_ctools(pw, &tools);
    EXPECT_EQ(tools.mode, DRAW_MODE_XOR);
    EXPECT_EQ(tools.pen.style, PEN_STYLE_DOTTED);
}

TEST_F(Drawing, TheClipSetsTheCurrentFontEntryAgain)
{
    FONT font = zebv_font_create();
    zebv_font_set_family(font, "times");
    zeb::zebvi_pr_set_font(d.window(), font);
    zebv_font_destroy(font);
    zeb::zebvi_pr_move_to(d.window(), POINT{30, 20});
    // Drops the lines of the font and the move, so that finding them again below proves that the
    // clip wrote them.
    written();
    const RECT clip{100, 200, 400, 500};
    // PostScript can only shrink a clip, so the old one is undone with grestore and a new gsave.
    // That also loses the font, the tools and the pen position, which therefore have to be written
    // again, the move last: y 30 becomes 3270.
    zeb::zebvi_pr_set_clip(d.window(), &clip);
    const std::string text = written();
    EXPECT_EQ(text.rfind("grestore gsave\n300 300 200 2900 sc\n12 /Times-Roman f\n", 0), 0U)
        << text;
    EXPECT_NE(text.find("1 pw\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 11), "20 3270 mv\n");
    RECT back{};
    zeb::zebvi_pr_get_clip(d.window(), &back);
    EXPECT_EQ(back.right, 500);
}

TEST(DrawingRecords, AWrongRecordIsFatalAndAPageNeedsAPrologue)
{
    zeb::test::ErrorCapture errors;
    // A block of zeros takes the place of a record that the driver made. The capture lets the test
    // go on after each report, so both identifiers can be checked at the end.
    int bogus[64] = {};
    auto* pw = reinterpret_cast<zeb::PrintWindow*>(bogus);
    const RECT rect{0, 0, 10, 10};
    zeb::zebvi_pr_draw_rect(pw, &rect);
    zeb::zebvi_pr_set_cpen(pw, nullptr);
    EXPECT_TRUE(errors.saw(0x34E692));
    EXPECT_TRUE(errors.saw(0x34E684));
}

}  // namespace
