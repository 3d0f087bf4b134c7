/*
 * Plans scrolls over small laid-out topics and finds links under a point. plan_scroll only
 * computes a plan, with a first visible tangle, an offset into it and a pixel shift; the tests
 * store it in the window through show before they ask for the next one, so each step starts where
 * the last one ended. The hit tests use the same fixture and place the first visible tangle by
 * hand.
 */
#include "help/viewer/draw/scroll.h"

#include <gtest/gtest.h>

#include "tests/help/layout/layout_fixture.h"

namespace zeb::test {
namespace {

using help::Box;
using help::ScrollPlan;
using help::Tangle;

// Lines are 12 high in these tests, so an area of 48 shows four and ten lines make a topic of 120.
constexpr int kArea = 48;  // four lines

std::string lines(int count)
{
    std::string markup;
    for (int i = 0; i < count; ++i)
        markup += "x\n";
    return markup;
}

// Takes over first and offset only. Without this step a further plan_scroll would start from the
// old position again.
void show(LayoutFixture& fixture, const ScrollPlan& plan)
{
    fixture.pw.first_visible = plan.first;
    fixture.pw.scroll_offset = plan.offset;
}

// The distance from the top of the topic to the top of the area: where the first visible tangle
// starts, plus how far it is scrolled into itself.
int position(const LayoutFixture& fixture)
{
    return fixture.pw.first_visible->y + fixture.pw.scroll_offset;
}

TEST(HelpScroll, LinesMoveByOneAndStopAtEitherEnd)
{
    LayoutFixture fixture;
    fixture.lay_out(lines(10), Box{kArea, 300});
    EXPECT_FALSE(help::plan_scroll(&fixture.pw, help::kScrollLineUp, 0, kArea).moves);

    const ScrollPlan down = help::plan_scroll(&fixture.pw, help::kScrollLineDown, 0, kArea);
    ASSERT_TRUE(down.moves);
    EXPECT_EQ(down.first->y, 12);
    EXPECT_EQ(down.shift, -12);

    show(fixture, help::plan_scroll(&fixture.pw, help::kScrollBottom, 0, kArea));
    // 120 - 36 = 84: the last line, at 108, is the third one shown, and one line height stays
    // empty below it.
    EXPECT_EQ(position(fixture), 120 - (kArea - 12));
    EXPECT_FALSE(help::plan_scroll(&fixture.pw, help::kScrollLineDown, 0, kArea).moves);
    const ScrollPlan up = help::plan_scroll(&fixture.pw, help::kScrollLineUp, 0, kArea);
    ASSERT_TRUE(up.moves);
    EXPECT_EQ(up.shift, 12);
}

TEST(HelpScroll, PagesKeepOneLineAndStopBeforeTheEnd)
{
    LayoutFixture fixture;
    fixture.lay_out(lines(10), Box{kArea, 300});
    EXPECT_FALSE(help::plan_scroll(&fixture.pw, help::kScrollPageUp, 0, kArea).moves);
    show(fixture, help::plan_scroll(&fixture.pw, help::kScrollPageDown, 0, kArea));
    EXPECT_EQ(position(fixture), kArea - 12);
    // A page moves by 36, so the second one reaches 72. The third would reach 108 but stops at 84,
    // the same position that scrolling to the bottom gives.
    show(fixture, help::plan_scroll(&fixture.pw, help::kScrollPageDown, 0, kArea));
    show(fixture, help::plan_scroll(&fixture.pw, help::kScrollPageDown, 0, kArea));
    EXPECT_EQ(position(fixture), 120 - kArea + 12) << "the last line stays in view";
    show(fixture, help::plan_scroll(&fixture.pw, help::kScrollTop, 0, kArea));
    EXPECT_EQ(position(fixture), 0);
}

TEST(HelpScroll, APictureTallerThanTheAreaScrollsInsideItselfFirst)
{
    LayoutFixture fixture;
    fixture.lay_out("a\n" + picture_markup(20, 100) + "\n\n" + lines(10), Box{kArea, 300});
    ScrollPlan plan = help::plan_scroll(&fixture.pw, help::kScrollLineDown, 0, kArea);
    show(fixture, plan);
    ASSERT_EQ(fixture.pw.first_visible->kind, help::kTanglePicture);
    EXPECT_EQ(fixture.pw.scroll_offset, 0);
    const Tangle* picture = fixture.pw.first_visible;
    // Eight steps of 12 lead from offset 0 to 96 while the picture stays the first visible tangle.
    // Only 4 of its 100 pixels are left for the next step.
    for (int offset = 12; offset <= 96; offset += 12) {
        plan = help::plan_scroll(&fixture.pw, help::kScrollLineDown, 0, kArea);
        show(fixture, plan);
        EXPECT_EQ(fixture.pw.first_visible, picture);
        EXPECT_EQ(fixture.pw.scroll_offset, offset);
        EXPECT_EQ(plan.shift, -12);
    }
    show(fixture, help::plan_scroll(&fixture.pw, help::kScrollLineDown, 0, kArea));
    EXPECT_EQ(fixture.pw.scroll_offset, 100) << "the last step is what is left";
    plan = help::plan_scroll(&fixture.pw, help::kScrollLineUp, 0, kArea);
    EXPECT_EQ(plan.first, picture);
    EXPECT_EQ(plan.offset, 88);

    // A position inside the picture rounds down to whole font heights.
    show(fixture, help::plan_scroll(&fixture.pw, help::kScrollToPosition, 12 + 30, kArea));
    EXPECT_EQ(fixture.pw.first_visible, picture);
    EXPECT_EQ(fixture.pw.scroll_offset, 24);
}

TEST(HelpScroll, SmallMovesShiftThePixelsLargeOnesRedraw)
{
    LayoutFixture fixture;
    fixture.lay_out(lines(40), Box{kArea, 300});
    const ScrollPlan near = help::plan_scroll(&fixture.pw, help::kScrollToPosition, 12, kArea);
    EXPECT_EQ(near.shift, -12);
    EXPECT_FALSE(near.redraw);
    // A jump of 240 is five times the height of the area, so no pixels on the screen can be
    // reused.
    const ScrollPlan far = help::plan_scroll(&fixture.pw, help::kScrollToPosition, 240, kArea);
    EXPECT_TRUE(far.redraw);
    EXPECT_TRUE(far.clear_caret);
    EXPECT_EQ(far.first->y, 240);
}

TEST(HelpHitTest, FindsTheLinkUnderThePointAndNothingBelowIt)
{
    LayoutFixture fixture;
    fixture.lay_out(
        "ab\x10"
        "9|Go\x10"
        "\nnext",
        Box{kArea, 300});
    // A point is given as top, then left. The link starts at column 12, behind the two letters,
    // and column 24 is already outside it; top 12 belongs to the next line.
    help::Point inside{11, 12};
    const Tangle* hit = help::helpi_hit_test(&fixture.info, &fixture.pw, &inside);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->link_topic, 9);
    help::Point below{12, 12};
    EXPECT_EQ(help::helpi_hit_test(&fixture.info, &fixture.pw, &below), nullptr);
    help::Point right{5, 24};
    EXPECT_EQ(help::helpi_hit_test(&fixture.info, &fixture.pw, &right), nullptr);

    // The point is taken in the drawing area: after a scroll it lies further down the topic.
    fixture.lay_out(
        "x\nab\x10"
        "9|Go\x10",
        Box{kArea, 300});
    // With the second line at the top of the area, top 3 becomes 15 in the topic. The call writes
    // that back into the point.
    fixture.pw.first_visible = fixture.first.next->next->next;
    help::Point scrolled{3, 13};
    EXPECT_NE(help::helpi_hit_test(&fixture.info, &fixture.pw, &scrolled), nullptr);
    EXPECT_EQ(scrolled.top, 15);
}

}  // namespace
}  // namespace zeb::test
