// Print records: defaults, validation, paper, orientation and the page setup choices.
#include "print/page.h"

#include <gtest/gtest.h>

#include "print/page_setup.h"
#include "tests/support/errors.h"
#include "zeb/print.h"

namespace {

// Checks print records through the public calls and through the function that applies the dialog's
// choices. Each test makes its own record, changes it, compares the page and printable sizes in
// dots with worked-out numbers, and destroys it. Requests that must be refused are tried as well.
struct Sizes {
    long width, height, printable_width, printable_height;
};

void expect_sizes(const PRINT_REC* r, Sizes s)
{
    EXPECT_EQ(r->page_width, s.width);
    EXPECT_EQ(r->page_height, s.height);
    EXPECT_EQ(r->printable_width, s.printable_width);
    EXPECT_EQ(r->printable_height, s.printable_height);
}

TEST(PrintRecord, DefaultsAndValidation)
{
    int size = 0;
    PRINT_REC* r = zebk_print_create(&size);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(size, 80);
    // Letter paper of 8.5 by 11 inches at 300 dots an inch is 2550 by 3300; the margin of 75 dots
    // comes off both sides, which leaves 2400 by 3150.
    expect_sizes(r, {2550, 3300, 2400, 3150});
    EXPECT_EQ(r->resolution, 300);
    EXPECT_EQ(r->scale, 100);
    EXPECT_TRUE(zebk_print_is_valid(r));
    r->scale = 0;
    EXPECT_FALSE(zebk_print_is_valid(r));
    // The good value goes back before the next field is spoiled, so that each refusal has one
    // possible cause.
    r->scale = 100;
    r->margin = -1;
    EXPECT_FALSE(zebk_print_is_valid(r));
    r->margin = 75;
    EXPECT_FALSE(zebk_print_is_valid(nullptr));
    zebk_print_destroy(r);
    zeb::test::ErrorCapture errors;
    zebk_print_destroy(nullptr);
    EXPECT_TRUE(errors.saw(0x34E67F));
}

TEST(PrintRecord, PaperFollowsTheSizeAndThePageTheRequest)
{
    struct Case {
        double width, height;
        int units;
        int paper;
        Sizes sizes;
    };
    // The paper number is a matching standard size, while the page keeps the size asked for: 9 by
    // 12 inches gives paper 1, yet a page of 9 * 300 = 2700 by 12 * 300 = 3600 dots.
    const Case cases[] = {
        {210, 297, 1, 2, {2476, 3504, 2326, 3354}}, {9, 12, 0, 1, {2700, 3600, 2550, 3450}},
        {8.5, 14, 0, 1, {2550, 4200, 2400, 4050}},  {7.2, 10.1, 0, 3, {2160, 3030, 2010, 2880}},
        {8, 10.5, 0, 0, {2400, 3150, 2250, 3000}},
    };
    for (const Case& c : cases) {
        PRINT_REC* r = zebk_print_create(nullptr);
        ASSERT_TRUE(zebk_print_set_page_size(r, c.width, c.height, c.units));
        EXPECT_EQ(r->paper, c.paper) << c.width << " x " << c.height;
        expect_sizes(r, c.sizes);
        // Unit 2 is refused; 0 and 1 are the units the cases use.
        EXPECT_FALSE(zebk_print_set_page_size(r, 1, 1, 2));
        zebk_print_destroy(r);
    }
}

TEST(PrintRecord, TurningThePageAndBackRestoresIt)
{
    PRINT_REC* r = zebk_print_create(nullptr);
    ASSERT_TRUE(zebk_print_set_page_orient(r, 1));
    expect_sizes(r, {3300, 2550, 3150, 2400});
    ASSERT_TRUE(zebk_print_set_page_orient(r, 0));
    expect_sizes(r, {2550, 3300, 2400, 3150});
    EXPECT_FALSE(zebk_print_set_page_orient(r, 2));
    zebk_print_destroy(r);
}

TEST(PageSetup, ChoicesGoIntoTheRecordAndTheScaleIsKeptInRange)
{
    struct Case {
        const char* scale;
        long stored;
    };
    // A fraction is cut off, not rounded, so "75.9" gives 75, and an empty text ends at the lower
    // limit like "0" and "-20".
    const Case cases[] = {{"0", 1}, {"-20", 1}, {"5000", 1000}, {"75.9", 75}, {"", 1}};
    for (const Case& c : cases) {
        PRINT_REC* r = zebk_print_create(nullptr);
        zeb::apply_page_choices(*r, {2, 1, 1, c.scale});
        EXPECT_EQ(r->scale, c.stored) << c.scale;
        EXPECT_EQ(r->image_mode, 2);
        EXPECT_EQ(r->sideways, 1);
        // Legal paper, 2550 by 4200 upright, with its sides exchanged.
        expect_sizes(r, {4200, 2550, 4050, 2400});
        // A choice of -1 stands for none made and must leave the paper and orientation as the
        // first call set them.
        zeb::apply_page_choices(*r, {-1, -1, -1, "100"});
        EXPECT_EQ(r->paper, 1);
        EXPECT_EQ(r->sideways, 1);
        zebk_print_destroy(r);
    }
}

}  // namespace
