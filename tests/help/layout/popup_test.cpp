#include <gtest/gtest.h>

#include "tests/help/layout/layout_fixture.h"

namespace zeb::test {
namespace {

using help::Box;

TEST(PopupSize, ShortTextKeepsTheFirstBox)
{
    LayoutFixture fixture(help::kPopupWindow);
    EXPECT_EQ(fixture.size_popup("Hi", Box{768, 1024}), 136);
    EXPECT_EQ(fixture.pw.popup_height, 12 + 4);
    EXPECT_EQ(fixture.pw.popup_width, 136);
}

TEST(PopupSize, LongTextGrowsByTheRatioThenByAFifth)
{
    std::string markup;
    for (int i = 0; i < 200; ++i)
        markup += "word ";
    LayoutFixture fixture(help::kPopupWindow);
    // 136 wide it is 45 lines, 540 high: the first round takes both factors at 2.5, {180, 340},
    // where 19 lines do not fit; a fifth more, {216, 408}, holds its 16 lines.
    EXPECT_EQ(fixture.size_popup(markup, Box{768, 1024}), 408);
    EXPECT_EQ(fixture.pw.popup_height, 16 * 12 + 4);
}

// A small height times 1.2 rounds back to itself; sizing used to loop for ever there.
TEST(PopupSize, TinyHeightsStillGrow)
{
    LayoutFixture fixture(help::kPopupWindow);
    fixture.fonts[0] = help::FontEntry{'A', 3, 1, 0, 4, nullptr, nullptr, 0};
    const int width = fixture.size_popup(picture_markup(500, 4), Box{768, 1024});
    EXPECT_GE(width, 500);
    EXPECT_EQ(fixture.pw.popup_height, 5 + 4);
}

}  // namespace
}  // namespace zeb::test
