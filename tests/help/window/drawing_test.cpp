// A laid-out topic as the drawing area shows it, read back pixel by pixel: text, both kinds of
// link in their styles, the caret on a link, rules and a picture, also with its top above
// the window; and the fonts that the text is drawn in.
#include <gtest/gtest.h>

#include <string>

#include <zeb/color.h>
#include <zeb/dwin.h>
#include <zeb/font.h>

#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/page.h"
#include "help/viewer/draw/scroll.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/view.h"
#include "tests/help/window/window_fixture.h"
#include "tests/xm/support/shown_window.h"

namespace zeb::test {
namespace {

using help::Tangle;

// Appends the low bytes of value, lowest first, as BMP headers need them: 1974, or 0x7B6, in four
// bytes becomes B6 07 00 00.
void le(std::string& out, unsigned long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit BMP, 16 wide and 40 high: red on its upper half, blue on its lower one.
std::string stripes_bmp()
{
    constexpr int kWidth = 16;
    constexpr int kHeight = 40;
    // A row takes 16 * 3 = 48 bytes, already a multiple of four, so rows need no padding; a width
    // of 15 would need three more bytes per row. The image is 48 * 40 = 1920 bytes.
    constexpr unsigned long kImage = kWidth * 3 * kHeight;
    std::string bmp = "BM";
    // The file header takes 14 bytes and the info header 40, so the file size is 54 + 1920 = 1974
    // and the pixels start at offset 54.
    le(bmp, 14 + 40 + kImage, 4);
    le(bmp, 0, 4);
    le(bmp, 14 + 40, 4);
    // The field widths must add up to the 40 given first: nine fields of four bytes and two of
    // two.
    for (const auto& [value, bytes] : {std::pair{40UL, 4},
                                       {static_cast<unsigned long>(kWidth), 4},
                                       {static_cast<unsigned long>(kHeight), 4},
                                       {1UL, 2},
                                       {24UL, 2},
                                       {0UL, 4},
                                       {kImage, 4},
                                       {2835UL, 4},
                                       {2835UL, 4},
                                       {0UL, 4},
                                       {0UL, 4}})
        le(bmp, value, bytes);
    // Rows go from the bottom up, each pixel blue, green, red.
    for (int row = 0; row < kHeight; ++row) {
        // The explicit length keeps the zero bytes, at which a plain literal would end. Rows 0 to
        // 19 are the lower half, hence blue.
        const std::string pixel =
            row < kHeight / 2 ? std::string("\xff\x00\x00", 3) : std::string("\x00\x00\xff", 3);
        for (int x = 0; x < kWidth; ++x)
            bmp += pixel;
    }
    return bmp;
}

constexpr const char* kScene = R"(
title = "Drawing test"

[[topic]]
id = 1
title = "Scene"
body = """
Plain {jump 2 jumping} and {popup 3 popping}
{rule 3}
{picture stripes.bmp}
End
"""

[[topic]]
id = 2
title = "Two"
body = "Two."

[[topic]]
id = 3
title = "Three"
body = "Three."
)";

// Rules of several heights, one per topic from 10 on.
std::string scene()
{
    // Heights 1 to 4 become topics 10 to 13, each with its rule between two lines of text.
    std::string description = kScene;
    for (int height = 1; height <= 4; ++height)
        description += "\n[[topic]]\nid = " + std::to_string(9 + height) + "\ntitle = \"Rule\"\n" +
                       "body = \"\"\"\nAbove\n{rule " + std::to_string(height) +
                       "}\nBelow\n\"\"\"\n";
    return description;
}

// The drawing area of the topic window as it shows now.
struct Shot {
    Pixels pixels;
    // These are pixel values as the drawing area holds them, not COLOR values, so they compare
    // directly with pixels.at().
    unsigned long text;
    unsigned long back;
    unsigned long link;

    // Pixels of the value in rows [top, bottom) and columns [left, right).
    int count(unsigned long value, int top, int left, int bottom, int right) const
    {
        int n = 0;
        // Clipping keeps the reads inside the shot, and rows or columns outside it count as no
        // match. A rectangle wholly outside gives 0, so a check for zero says something only about
        // a rectangle inside.
        for (int y = std::max(top, 0); y < std::min(bottom, pixels.height); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, pixels.width); ++x)
                n += pixels.at(x, y) == value ? 1 : 0;
        }
        return n;
    }
};

class HelpDrawing : public testing::Test {
protected:
    // The picture's name here must match the one in the scene's picture tag.
    HelpWindows help{0, scene(), {{"stripes.bmp", stripes_bmp()}}};

    help::PerWindow& pw() { return help.state(help.topic_window()); }

    Shot shot()
    {
        // Settling comes before the read, because tests change the caret or the scroll position
        // and then compare the page as repainted.
        help.settle();
        help::ViewRecord& view = *pw().view;
        const help::Box area = help::helpg_get_win_size(&help.info(), help.topic_window());
        return Shot{read_pixels(client_of(view.drawing), area.width, area.height),
                    pixel_of(view.drawing, view.text_color),
                    pixel_of(view.drawing, view.back_color),
                    pixel_of(view.drawing, view.jump.text)};
    }

    // The walk leaves out both ends of the list, so an empty page gives null. The text has to
    // match at the start of an element; without a text, the first element of the kind is taken.
    const Tangle* find(int kind, const char* text = nullptr)
    {
        for (const Tangle* t = pw().tangle_first->next; t != pw().tangle_last; t = t->next) {
            if (t->kind == kind &&
                (text == nullptr ||
                 std::string(t->text, static_cast<std::size_t>(t->length)).find(text) == 0))
                return t;
        }
        return nullptr;
    }

    int top_of(const Tangle* element) { return help::window_top(&pw(), element); }
    int baseline_of(const Tangle* element)
    {
        // The element's baseline field is only an offset from its top to the top of its text, so
        // the ascent has to be added. With a top of 20, an offset of 2 and an ascent of 11, the
        // baseline is row 33. The element must have a font.
        return top_of(element) + element->baseline + element->font->ascent;
    }
};

TEST_F(HelpDrawing, TextAndLinksKeepTheirColoursAndUnderlines)
{
    help.show(1);
    const Tangle* plain = find(help::kTangleText, "Plain");
    const Tangle* jump = find(help::kTangleJump);
    const Tangle* popup = find(help::kTanglePopup);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(popup, nullptr);
    const Shot s = shot();
    // If both colours gave the same pixel value, the counts below could not tell a link from text.
    ASSERT_NE(s.link, s.text);

    const auto box = [&](const Tangle* t, unsigned long value) {
        return s.count(value, top_of(t), t->x, top_of(t) + t->height, t->x + t->width);
    };
    EXPECT_GT(box(plain, s.text), 10);
    EXPECT_EQ(box(plain, s.link), 0);
    for (const Tangle* link : {jump, popup}) {
        EXPECT_GT(box(link, s.link), 10);
        EXPECT_EQ(box(link, s.text), 0) << "links are drawn in their own colour only";
    }

    // A jump link is underlined solid one pixel below its baseline, a pop-up link dashed.
    const int jump_row = baseline_of(jump) + 1;
    // One match per column means that the line has no gap.
    EXPECT_EQ(s.count(s.link, jump_row, jump->x, jump_row + 1, jump->x + jump->width), jump->width);
    const int popup_row = baseline_of(popup) + 1;
    const int dashes = s.count(s.link, popup_row, popup->x, popup_row + 1, popup->x + popup->width);
    // The dash length is left open: for a link 60 wide, 16 to 44 pixels pass, which rules out a
    // solid line as well as a few stray pixels.
    EXPECT_GT(dashes, popup->width / 4);
    EXPECT_LT(dashes, popup->width * 3 / 4);
    EXPECT_EQ(s.count(s.link, jump_row + 1, jump->x, jump_row + 2, jump->x + jump->width), 0)
        << "the underline is one pixel thick";
}

TEST_F(HelpDrawing, TheCaretLinkIsDrawnInvertedAndMovingItRepaintsBoth)
{
    help.show(1);
    const Tangle* jump = find(help::kTangleJump);
    const Tangle* popup = find(help::kTanglePopup);
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(popup, nullptr);
    // The opaque text covers the font's ascent and descent over the link's width.
    const auto covered = [&](const Shot& s, const Tangle* t, unsigned long value) {
        const int baseline = baseline_of(t);
        return s.count(value, baseline - t->font->ascent, t->x, baseline + t->font->descent,
                       t->x + t->width);
    };
    // Glyphs cover less than half of their box, so the more frequent colour is the ground. In a
    // box of 400 pixels with 100 of ink, a plain link has 100 in the link colour against 300, an
    // inverted one 300 against 100.
    const auto inverted = [&](const Shot& s, const Tangle* t) {
        return covered(s, t, s.link) > covered(s, t, s.back);
    };

    Shot s = shot();
    EXPECT_FALSE(inverted(s, jump));
    EXPECT_FALSE(inverted(s, popup));

    help::help_move_caret(&help.info(), help.topic_window(), help::kCaretNext);
    ASSERT_EQ(pw().caret, jump);
    s = shot();
    EXPECT_TRUE(inverted(s, jump));
    EXPECT_FALSE(inverted(s, popup));

    help::help_move_caret(&help.info(), help.topic_window(), help::kCaretNext);
    ASSERT_EQ(pw().caret, popup);
    s = shot();
    EXPECT_FALSE(inverted(s, jump)) << "the old caret is repainted plain";
    EXPECT_TRUE(inverted(s, popup));
}

TEST_F(HelpDrawing, ARuleFillsItsOwnBoxAndNothingAround)
{
    for (int height = 1; height <= 4; ++height) {
        help.show(9 + height);
        // Each show() lays out another topic, so the rule must be looked up again.
        const Tangle* rule = find(help::kTangleRule);
        ASSERT_NE(rule, nullptr);
        ASSERT_EQ(rule->height, height);
        const Shot s = shot();
        const int top = top_of(rule);
        const int right = rule->x + rule->width;
        // The box must be filled completely: a rule 3 high and 200 wide gives 600. The two checks
        // after it look at the single rows that touch it.
        EXPECT_EQ(s.count(s.text, top, rule->x, top + height, right), height * rule->width)
            << "rule of " << height;
        EXPECT_EQ(s.count(s.text, top - 1, rule->x, top, right), 0) << "rule of " << height;
        EXPECT_EQ(s.count(s.text, top + height, rule->x, top + height + 1, right), 0)
            << "rule of " << height;
    }
}

TEST_F(HelpDrawing, APictureShowsItsPixelsAndItsLowerPartWhenItsTopIsAbove)
{
    help.show(1);
    const Tangle* picture = find(help::kTanglePicture);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->height, 40);
    Shot s = shot();
    const unsigned long red = pixel_of(pw().view->drawing, COLOR_RED);
    const unsigned long blue = pixel_of(pw().view->drawing, COLOR_BLUE);
    const int top = top_of(picture);
    const int x = picture->x;
    EXPECT_EQ(s.count(red, top, x, top + 20, x + 16), 20 * 16);
    EXPECT_EQ(s.count(blue, top + 20, x, top + 40, x + 16), 20 * 16);

    // The picture's top lies 25 pixels above the window: its last 15 rows show at the top.
    pw().first_visible = const_cast<Tangle*>(picture);
    // The 25 hidden rows are the 20 red ones and 5 of the blue ones, which leaves 15 blue.
    pw().scroll_offset = 25;
    // Setting the fields by hand asks for no repaint, so the area must be invalidated before the
    // next shot.
    help::helpg_invalidate_rect(&help.info(), &pw(), nullptr, nullptr);
    s = shot();
    EXPECT_EQ(s.count(blue, 0, x, 15, x + 16), 15 * 16);
    EXPECT_EQ(s.count(red, 0, x, s.pixels.height, x + 16), 0);
    EXPECT_EQ(s.count(blue, 15, x, s.pixels.height, x + 16), 0);
}

TEST(HelpFontTable, EndsInAPlainFixedDefaultAndTextBeforeAnyCodeTakesTheFirstEntry)
{
    HelpWindows help(0, R"(
title = "Fonts"
[[font]]
code = "T"
spec = "helvetica,18,bold"
[[font]]
code = "B"
spec = "helvetica,12"
[[topic]]
id = 1
title = "Fonts"
body = "Before{byte 18}0After"
)");
    help.show(1);
    const help::HelpInfo& info = help.info();
    // Two fonts come from the description, and the default is added after them.
    ASSERT_EQ(info.font_count, 3);
    const help::FontEntry& fallback = info.fonts[2];
    EXPECT_EQ(fallback.code, '0');
    EXPECT_STREQ(fallback.spec, "default");
    EXPECT_STREQ(zebv_font_get_family(fallback.font), "fixed");
    EXPECT_EQ(zebv_font_get_size(fallback.font), 12);
    EXPECT_EQ(zebv_font_get_style(fallback.font), 0);
    EXPECT_EQ(fallback.native, 0);
    EXPECT_EQ(zebv_font_get_style(info.fonts[0].font), FONT_STYLE_BOLD);
    EXPECT_EQ(zebv_font_get_size(info.fonts[0].font), 18);

    // Text before any font code is in the table's first font; code 18 with '0' names the
    // default entry.
    help::PerWindow& pw = help.state(help.topic_window());
    const Tangle* before = pw.tangle_first->next;
    ASSERT_EQ(before->kind, help::kTangleText);
    // Elements point into the font table, so the table must outlive them.
    EXPECT_EQ(before->font, &info.fonts[0]);
    const Tangle* after = before->next;
    // This steps over whatever the font code left in the list; the end check stops the search when
    // no text follows.
    while (after != pw.tangle_last && after->kind != help::kTangleText)
        after = after->next;
    ASSERT_NE(after, pw.tangle_last);
    EXPECT_EQ(std::string(after->text, static_cast<std::size_t>(after->length)), "After");
    EXPECT_EQ(after->font, &fallback);

    // Tabs are four wide letters of the default font.
    help::helpgi_set_font(&help.info(), pw.view->drawing, &fallback);
    EXPECT_EQ(info.tab_width, zebk_dwin_get_text_width(pw.view->drawing, "WWWW", -1));
}

}  // namespace
}  // namespace zeb::test
