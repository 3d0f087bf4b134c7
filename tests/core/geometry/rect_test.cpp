/*
 * Checks the rectangle functions on plain values: setting, moving, resizing, hit testing,
 * intersecting and repairing. RECT literals list top, left, bottom, right, and POINT literals list
 * v before h, while the functions take horizontal values first, so the order of numbers differs
 * between a call and its expected result.
 */
#include "zeb/rect.h"

#include <gtest/gtest.h>

#include "tests/core/geometry/rect_matchers.h"

namespace {

TEST(Rect, SetTakesLeftTopRightBottom)
{
    RECT r;
    EXPECT_EQ(zebv_rect_set(&r, 10, 20, 30, 40), &r);
    // Left 10, top 20, right 30 and bottom 40 come out in member order.
    EXPECT_EQ(r, (RECT{20, 10, 40, 30}));
    EXPECT_EQ(zebv_rect_get_width(&r), 20);
    EXPECT_EQ(zebv_rect_get_height(&r), 20);
    POINT p{};
    EXPECT_EQ(zebv_rect_get_pos(&r, &p), &p);
    EXPECT_EQ(p.v, 20);
    EXPECT_EQ(p.h, 10);
}

TEST(Rect, MovingAndResizingKeepTheOtherMeasures)
{
    RECT r{20, 10, 40, 30};
    EXPECT_TRUE(zebv_rect_set_pos(&r, POINT{-5, 100}));
    // Moving keeps the height and width of 20: bottom is -5 + 20 and right is 100 + 20.
    EXPECT_EQ(r, (RECT{-5, 100, 15, 120}));
    EXPECT_EQ(zebv_rect_offset(&r, 3, -7), &r);
    // The horizontal step comes first: left 100 + 3 is 103, top -5 - 7 is -12.
    EXPECT_EQ(r, (RECT{-12, 103, 8, 123}));
    EXPECT_TRUE(zebv_rect_set_width(&r, 50));
    EXPECT_TRUE(zebv_rect_set_height(&r, 2));
    // Resizing keeps the top left corner: right is 103 + 50, bottom is -12 + 2.
    EXPECT_EQ(r, (RECT{-12, 103, -10, 153}));
    EXPECT_TRUE(zebv_rect_set_empty(&r));
    EXPECT_EQ(r, (RECT{-12, 103, -12, 103}));
    EXPECT_TRUE(zebv_rect_is_empty(&r));
}

TEST(Rect, PointsOnTheRightAndBottomEdgesAreOutside)
{
    const RECT r{20, 10, 40, 30};
    struct Case {
        short v, h;
        BOOLEAN inside;
    };
    // The last row inside is 39 and the last column 29, one less than bottom and right; top and
    // left themselves belong to the rectangle.
    const Case cases[] = {
        {20, 10, TRUE},  {39, 29, TRUE}, {40, 15, FALSE}, {25, 30, FALSE},
        {19, 15, FALSE}, {25, 9, FALSE}, {40, 30, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zebv_rect_has_point(&r, POINT{c.v, c.h}), c.inside) << c.v << "," << c.h;
}

TEST(Rect, EmptyMeansAZeroWidthOrHeight)
{
    struct Case {
        RECT r;
        BOOLEAN empty;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, FALSE},
        {{0, 5, 10, 5}, TRUE},
        {{7, 0, 7, 10}, TRUE},
        {{10, 10, 0, 0}, FALSE},  // inverted, not empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(zebv_rect_is_empty(&c.r), c.empty) << c.r;
}

// The result takes the larger top and left and the smaller bottom and right, and is written even
// when nothing overlaps. Disjoint operands then give an inverted rectangle such as {20, 20, 10,
// 10}, so callers have to go by the return value.
TEST(Rect, IntersectionHoldsEvenDegenerateOverlaps)
{
    struct Case {
        RECT a, b, overlap;
        BOOLEAN any;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, TRUE},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, TRUE},
        {{0, 0, 10, 10}, {0, 10, 10, 20}, {0, 10, 10, 10}, FALSE},  // touching
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {20, 20, 10, 10}, FALSE},
    };
    for (const Case& c : cases) {
        RECT result{};
        EXPECT_EQ(zebv_rect_intersect(&result, &c.a, &c.b), c.any) << c.a << " " << c.b;
        EXPECT_EQ(result, c.overlap);
        // A null result asks for the answer alone.
        EXPECT_EQ(zebv_rect_intersect(nullptr, &c.a, &c.b), c.any);
    }
    // The result may be an operand.
    RECT a{0, 0, 10, 10};
    const RECT b{5, 5, 20, 20};
    EXPECT_TRUE(zebv_rect_intersect(&a, &a, &b));
    EXPECT_EQ(a, (RECT{5, 5, 10, 10}));
}

TEST(Rect, RepairOrdersTheEdgesAndWidensFlatRectangles)
{
    struct Case {
        RECT before, after;
    };
    const Case cases[] = {
        {{5, 9, 5, 3}, {5, 3, 6, 9}},
        {{40, 30, 20, 10}, {20, 10, 40, 30}},
        {{7, 7, 7, 7}, {7, 7, 8, 8}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{-3, -3, -3, -3}, {-3, -3, -2, -2}},
        {{32767, 32767, 32767, 32767}, {32766, 32766, 32767, 32767}},
    };
    for (const Case& c : cases) {
        RECT r = c.before;
        EXPECT_EQ(zebv_rect_repair(&r), &r);
        EXPECT_EQ(r, c.after) << c.before;

        RECT copy{};
        // This variant writes to a second rectangle and leaves its source as it was.
        EXPECT_EQ(zebv_rect_repair_ptr(&c.before, &copy), &copy);
        EXPECT_EQ(copy, c.after);
    }
}

}  // namespace
