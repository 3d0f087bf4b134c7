// Widths, the nearest boundary and wrapping.
#include "textedit/model/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/paragraphs.h"

namespace zeb::test {
namespace {

using tx::TextPos;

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
