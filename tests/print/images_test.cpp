// Images on the printed page: dithering, the part of the image drawn, and the three modes.
#include "print/images.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/print/document_fixture.h"
#include "zeb/image.h"

namespace {

using zeb::test::Document;

// If the 256 thresholds are all different and the largest is 255, each value from 0 to 255 occurs
// exactly once, so every step of grey turns on one more dot of the matrix.
TEST(Dither, TheMatrixHoldsEveryThresholdOnceInBayerOrder)
{
    const zeb::DitherMatrix m = zeb::dither_16();
    EXPECT_EQ(m[0][0], 0);
    EXPECT_EQ(m[0][1], 128);
    EXPECT_EQ(m[1][0], 192);
    EXPECT_EQ(m[1][1], 64);
    std::set<int> seen;
    int below_mid = 0;
    for (const auto& row : m) {
        for (const unsigned short t : row) {
            seen.insert(t);
            // The product is the same test as t < 128, which half of the thresholds pass; a middle
            // grey therefore inks half of the dots.
            below_mid += t * 100 < 12800 ? 1 : 0;
        }
    }
    EXPECT_EQ(seen.size(), 256U);
    EXPECT_EQ(*seen.rbegin(), 255);
    EXPECT_EQ(below_mid, 128);
}

TEST(ImagePart, TheSourceIsTurnedRoundAndCutInProportion)
{
    struct Case {
        const char* name;
        RECT to;
        RECT from;
        bool drawn;
        RECT want_to;
        RECT want_from;
    };
    // Rectangles are {top, left, bottom, right}; the image is 10 by 10.
    const Case cases[] = {
        {"inside", {0, 0, 100, 100}, {0, 0, 10, 10}, true, {0, 0, 100, 100}, {0, 0, 10, 10}},
        {"reversed", {0, 0, 100, 100}, {10, 10, 0, 0}, true, {100, 100, 0, 0}, {0, 0, 10, 10}},
        {"beyond the right",
         {0, 0, 100, 200},
         {0, 0, 10, 20},
         true,
         {0, 0, 100, 100},
         {0, 0, 10, 10}},
        {"before the left",
         {0, 0, 100, 200},
         {0, -10, 10, 10},
         true,
         {0, 100, 100, 200},
         {0, 0, 10, 10}},
        {"outside", {0, 0, 100, 100}, {0, 20, 10, 30}, false, {}, {}},
        {"empty", {0, 0, 100, 100}, {0, 3, 10, 3}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function changes both rectangles in place, so it works on copies and the table keeps
        // its inputs.
        RECT to = c.to;
        RECT from = c.from;
        ASSERT_EQ(zeb::fit_image_part(10, 10, to, from), c.drawn);
        // When nothing is drawn only the answer counts, and the rectangles are not looked at.
        if (!c.drawn)
            continue;
        EXPECT_EQ(to.left, c.want_to.left);
        EXPECT_EQ(to.right, c.want_to.right);
        EXPECT_EQ(to.top, c.want_to.top);
        EXPECT_EQ(to.bottom, c.want_to.bottom);
        EXPECT_EQ(from.left, c.want_from.left);
        EXPECT_EQ(from.right, c.want_from.right);
    }
}

class Images : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(d.open());
        zebk_print_open_page(d.record());
        start = d.text().size();
    }
    // The image belongs to the test that made it and is released here, also when an assertion ends
    // that test early.
    void TearDown() override { zebv_image_destroy(image); }
    std::string written()
    {
        const std::string text = d.text();
        std::string part = text.substr(start);
        start = text.size();
        return part;
    }
    Document d;
    IMAGE image = nullptr;
    std::size_t start = 0;
};

TEST_F(Images, RowsArePackedAsTheModesSay)
{
    image = zebv_image_create(IMAGE_FORMAT_DIRECT, 100, 2);
    const RECT all{0, 0, 2, 100};
    zebv_image_fill_rect(image, 0xFFFFFF, &all);
    // The numbers before the operator are the source width and height, the target width and
    // height, and its lower left corner: the bottom edge of 20 becomes 3300 - 20 = 3280.
    const RECT to{0, 0, 20, 100};
    const RECT ten{0, 0, 1, 10};
    zeb::zebvi_pr_draw_monoimage(d.window(), image, &to, &ten);
    // White is 1 everywhere but where the threshold is 255: never within the first row.
    EXPECT_EQ(written(), "10 1 100 20 0 3280 bm\nFFC0\n");
    // Eight pixels from column 3 on fill exactly one byte. The bits are packed from the first
    // pixel drawn, not from the byte that column 3 would fall in; the ten pixels before needed two
    // bytes, with six zero bits of padding: FFC0.
    const RECT eight{0, 3, 1, 11};
    zeb::zebvi_pr_draw_monoimage(d.window(), image, &to, &eight);
    EXPECT_EQ(written(), "8 1 100 20 0 3280 bm\nFF\n");
    const RECT row{0, 0, 1, 100};
    // Grey takes one byte a pixel, so the row has 200 hex digits. The line is broken after 78
    // bytes, or 156 digits, which leaves 44 for the next.
    zeb::zebvi_pr_draw_grayimage(d.window(), image, &to, &row);
    const std::string grey = written();
    EXPECT_EQ(grey.substr(0, 23), "100 1 100 20 0 3280 gbm");
    EXPECT_EQ(grey,
              "100 1 100 20 0 3280 gbm\n" + std::string(156, 'F') + "\n" + std::string(44, 'F'));
    const RECT two{0, 0, 1, 2};
    // The pixel changes only now because the checks above count on a white row. In colour each
    // pixel is three bytes, so the white one gives FFFFFF and this one FF8000.
    zebv_image_set_pixel(image, 1, 0, 0xFF8000);
    // zebvi_pr_draw_image takes its form from the record, and 2 selects colour, while the two
    // functions above fix the form themselves.
    d.record()->image_mode = 2;
    zeb::zebvi_pr_draw_image(d.window(), image, &to, &two);
    EXPECT_EQ(written(), "2 1 100 20 0 3280 cbm\nFFFFFFFF8000");
}

// One image printed in each mode looks the same: dark where it is dark, light where it is
// light.
TEST(ImageModes, AllThreeModesRenderTheSamePicture)
{
    // The left half is black, the upper right quarter white and the lower right quarter red, so a
    // picture that is mirrored or upside down fails the checks.
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 40, 40);
    for (short y = 0; y < 40; ++y) {
        for (short x = 0; x < 40; ++x)
            zebv_image_set_pixel(image, x, y, x < 20 ? 0x000000 : (y < 20 ? 0xFFFFFF : 0xFF0000));
    }
    std::vector<zeb::test::Raster> pages[3];
    for (int mode = 0; mode < 3; ++mode) {
        Document d;
        d.record()->image_mode = mode;
        ASSERT_TRUE(d.open());
        zebk_print_open_page(d.record());
        const RECT to{300, 300, 900, 900};
        const RECT from{0, 0, 40, 40};
        zeb::zebvi_pr_draw_image(d.window(), image, &to, &from);
        zebk_print_close_page(d.record());
        d.close();
        pages[mode] = d.render(30);
        ASSERT_EQ(pages[mode].size(), 1U);
    }
    zebv_image_destroy(image);
    // At 30 dpi a dot is a tenth of a pixel; the image covers pixels 37 to 97 both ways.
    const int pm = 7;
    // The offsets are measured without the margin, which is added here. The boxes stay some pixels
    // inside each area, so that a blurred or shifted edge does not count: the black half spans 30
    // to 60 across, but only 32 to 58 is looked at.
    auto box = [&](const zeb::test::Raster& r, int x0, int y0, int x1, int y1) {
        return r.ink_in(pm + x0, pm + y0, pm + x1, pm + y1);
    };
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        const zeb::test::Raster& r = pages[mode][0];
        // The limit is 1310 inked pixels, while the box with its edges holds 27 x 57 = 1539.
        EXPECT_GT(box(r, 32, 32, 58, 88), 26 * 56 * 9 / 10);  // the black half
        EXPECT_LT(box(r, 64, 32, 88, 58), 12);          // the white quarter: a dot in 256 at most
        EXPECT_EQ(r.ink_in(0, 0, r.width - 1, 25), 0);  // nothing above
    }
    // Red is dark in black and white, middling in grey and colour.
    EXPECT_GT(box(pages[0][0], 64, 64, 88, 88), 24 * 24 / 2);
    for (int mode = 1; mode < 3; ++mode) {
        const zeb::test::Raster& r = pages[mode][0];
        // One pixel well inside the red quarter, at 87 both ways. Pure red averages to 255 / 3 =
        // 85 in read_ppm, and the range from 50 to 120 leaves room for a grey weighted in another
        // way.
        const int red = r.grey[static_cast<std::size_t>((pm + 80) * r.width + pm + 80)];
        EXPECT_GT(red, 50);
        EXPECT_LT(red, 120);
    }
}

}  // namespace
