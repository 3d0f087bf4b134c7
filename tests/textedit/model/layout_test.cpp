// Widths, the nearest boundary and wrapping.
#include "textedit/model/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/paragraphs.h"

namespace zeb::test {
namespace {

using tx::TextPos;

// 'i' is 2 pixels wide, 'm' 12 and every other character 6, each times the scale.
struct Proportional : tx::TextMeasure {
    int text_width(const tx::txcb&, const char* text, long count) override
    {
        int width = 0;
        for (long k = 0; k < count; ++k)
            width += scale * (text[k] == 'i' ? 2 : text[k] == 'm' ? 12 : 6);
        return width;
    }
    int scale = 1;
};

// Lays out, measures and finds boundaries in a proportional font, then in one twice as wide.
void check_proportional_layout()
{
    Proportional font;
    Model m(TXATTR_WRAP, 30);
    m.cb.measure = &font;
    m.cb.average_width = 6;
    m.cb.tab_stop = 2;
    m.add({"mm iii mm", "mmmm"});
    EXPECT_EQ(m.starts(0), (std::vector<std::uint64_t>{0, 3, 7}));
    EXPECT_EQ(m.starts(1), (std::vector<std::uint64_t>{0, 3}));  // the 'm' that passes stays
    EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "i\tm", 3, 0), 24);
    EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "mi\tm", 4, 1), 24 + 12);
    struct Case {
        std::int32_t pixel;
        std::uint64_t character;
        std::int32_t at;
    };
    // The boundaries of "iii " are 0, 2, 4, 6 and 12.
    for (const Case c : {Case{1, 0, 0}, Case{3, 1, 2}, Case{8, 3, 6}, Case{10, 4, 12}}) {
        TextPos pos{0, 1, 0, c.pixel};
        EXPECT_EQ(tx::zebvi_tm_set_cnum(m.cb, pos), c.character) << c.pixel;
        EXPECT_EQ(pos.pixel, c.at) << c.pixel;
    }

    // The edit gets a wider font: nothing measured in the old one may stay.
    font.scale = 2;
    m.cb.wrap_margin = 60;
    m.cb.average_width = tx::measure_average_width(m.cb);
    EXPECT_EQ(m.cb.average_width, 12);
    ASSERT_TRUE(tx::wrap_par(m.cb, 0, 0, 0));
    EXPECT_EQ(m.starts(0), (std::vector<std::uint64_t>{0, 3, 7}));
    EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "i\tm", 3, 0), 48);
}

TEST(LineLayout, AProportionalFontLaysOutByItsWidths)
{
    check_proportional_layout();
}

TEST(LineLayout, AProportionalFontLaysOutByItsWidthsInUtf8)
{
    ASSERT_TRUE(use_utf8());
    check_proportional_layout();
}

TEST(LineLayout, TabsGoToTheNextStopAndAStopOfZeroOrLessIsOnePixel)
{
    Model m;
    EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "\t", 1, 0), 56);
    EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "\t", 1, 56), 112);
    EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "\t\t", 2, 10), 112);
    EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "a\tb", 3, 0), 56 + 7);
    EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "ab", 5, 0), 14);  // stops at the NUL
    for (long stop : {0L, -3L}) {
        m.cb.tab_stop = stop;
        EXPECT_EQ(tx::tab_distance(m.cb), 1);
        EXPECT_EQ(tx::zebvi_tm_get_line_width(m.cb, "a\t\t", 3, 0), 9);
    }
}

TEST(LineLayout, WrapsAfterTheBlanksThatEndALine)
{
    Model m(TXATTR_WRAP, 7 * kCharWidth - 1);
    m.add({"abc def", "      ", "abcdefghij", "W"});
    EXPECT_EQ(m.starts(0), (std::vector<std::uint64_t>{0, 4}));
    EXPECT_EQ(m.line(0, 0), "abc ");
    EXPECT_EQ(m.cb.pars[1].lines, 1);
    // An over-long word keeps on its line the character that passes the width.
    EXPECT_EQ(m.starts(2), (std::vector<std::uint64_t>{0, 7}));
    m.cb.wrap_margin = 3;
    ASSERT_TRUE(tx::wrap_par(m.cb, 3, 0, 0));
    EXPECT_EQ(m.cb.pars[3].lines, 1);
    ASSERT_TRUE(tx::wrap_par(m.cb, 2, 0, 0));
    EXPECT_EQ(m.cb.pars[2].lines, 10);
}

TEST(LineLayout, WithoutWrappingEveryParagraphIsOneLine)
{
    Model m(0, 2 * kCharWidth);
    m.add({"a long paragraph of words"});
    EXPECT_EQ(m.cb.pars[0].lines, 1);
    TextPos end{0, 0, 25, 0};
    tx::zebvi_tm_set_cpos(m.cb, end);
    EXPECT_EQ(end.pixel, 25 * kCharWidth);
}

TEST(LineLayout, TheNearestBoundaryTiesLeftAndIsFoundByBisection)
{
    Model m(0);
    m.add({std::string(4000, 'x')});
    struct Case {
        std::int32_t pixel;
        std::uint64_t character;
    };
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{7, 1}, Case{17, 2}, Case{18, 3},
                         Case{1 << 20, 4000}, Case{INT32_MAX, 4000}}) {
        TextPos pos{0, 0, 0, c.pixel};
        m.measure.calls = 0;
        EXPECT_EQ(tx::zebvi_tm_set_cnum(m.cb, pos), c.character) << c.pixel;
        EXPECT_EQ(pos.pixel, static_cast<std::int32_t>(c.character) * kCharWidth);
        EXPECT_LT(m.measure.calls, 40);
    }
}

TEST(LineLayout, ALongWordIsCutAtTheCostOfItsLength)
{
    Model m(TXATTR_WRAP, 10 * kCharWidth);
    const std::string word(30000, 'w');
    m.measure.calls = 0;
    m.add({word});
    EXPECT_EQ(m.cb.pars[0].lines, (30000 + 10) / 11);  // 11 characters a line
    EXPECT_LT(m.measure.calls, 4 * 30000L);
}

}  // namespace
}  // namespace zeb::test
