// The image object: sizes, tables, pixels, duplicates and the file-type detection.
#include "core/image/image.h"

#include <gtest/gtest.h>

#include "tests/core/image/image_fixtures.h"
#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "zeb/image.h"

namespace {

using zeb::test::ErrorCapture;

constexpr MSG_ID kInvalidImageFormat = 0x01640003;
constexpr MSG_ID kFailedToCreate = 0x00520000;
constexpr MSG_ID kFailedToFindFile = 0x01530001;

// row_bytes is the expected length of one row in memory, padding included, not of the whole image.
struct SizeCase {
    int format;
    short width;
    short height;
    short row_bytes;  // -1: refused
};

// Rows are padded to 4 bytes and must fit a short. A DIRECT pixel takes 8 bytes, so 4095 pixels
// make 32760 and 4096 make 32768, one too many. INDEXED takes one byte a pixel: 32764 fits as it
// is, while 32765 is rounded up to 32768. MONO packs eight pixels into a byte, so even 32767
// pixels need just 4096. A width of 0 is accepted and still gets a row of 4 bytes, but negative
// sizes are refused.
const SizeCase kSizes[] = {
    {IMAGE_FORMAT_INDEXED, 1, 1, 4},         {IMAGE_FORMAT_MONO, 9, 1, 4},
    {IMAGE_FORMAT_DIRECT, 3, 2, 24},         {IMAGE_FORMAT_INDEXED, 0, 1, 4},
    {IMAGE_FORMAT_DIRECT, 0, 1, 4},          {IMAGE_FORMAT_MONO, 0, 1, 4},
    {IMAGE_FORMAT_DIRECT, 4095, 3, 32760},   {IMAGE_FORMAT_DIRECT, 4096, 1, -1},
    {IMAGE_FORMAT_INDEXED, 32764, 1, 32764}, {IMAGE_FORMAT_INDEXED, 32765, 1, -1},
    {IMAGE_FORMAT_MONO, 32767, 2, 4096},     {IMAGE_FORMAT_INDEXED, -1, 1, -1},
    {IMAGE_FORMAT_INDEXED, 1, -1, -1},
};

TEST(Image, RowsAreComputedWideAndLongRowsRefused)
{
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.width << "x" << c.height);
        IMAGE image = zebv_image_create(c.format, c.width, c.height);
        if (c.row_bytes < 0) {
            EXPECT_EQ(image, nullptr);
            continue;
        }
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(zebvi_image_get_scanline_size(image), c.row_bytes);
        // An image of width 0 has no pixel to set.
        if (c.width > 0) {
            // The last pixel of the last row lies inside the buffer.
            const short x = static_cast<short>(c.width - 1);
            const short y = static_cast<short>(c.height - 1);
            zebv_image_set_pixel(image, x, y, COLOR_WHITE);
            EXPECT_EQ(zebv_image_get_pixel(image, x, y) & 0xFFFFFF, 0xFFFFFFu);
        }
        zebv_image_destroy(image);
    }
}

TEST(Image, StartsBlackAndWhiteWithZeroPixels)
{
    IMAGE indexed = zebv_image_create(IMAGE_FORMAT_INDEXED, 5, 5);
    ASSERT_NE(indexed, nullptr);
    EXPECT_TRUE(zebv_image_is_valid(indexed));
    EXPECT_EQ(zebv_image_get_ncolors(indexed), 2);
    EXPECT_EQ(zebv_image_get_clut(indexed, 0), 0u);
    EXPECT_EQ(zebv_image_get_clut(indexed, 1), 0xFFFFFFu);
    // Entry 2 is inside the table but not in use, and reads as COLOR_UNUSED. Index 256 is outside
    // it and reads as 0.
    EXPECT_EQ(zebv_image_get_clut(indexed, 2), COLOR_UNUSED);
    EXPECT_EQ(zebv_image_get_clut(indexed, 256), 0u);
    // A count above the table's size is cut to 256 and not rejected.
    zebv_image_set_ncolors(indexed, 300);
    EXPECT_EQ(zebv_image_get_ncolors(indexed), 256);

    IMAGE direct = zebv_image_create(IMAGE_FORMAT_DIRECT, 4, 3);
    ASSERT_NE(direct, nullptr);
    // A DIRECT image has no table: the count is 0, the table pointer is null, and asking for an
    // entry gives 0 instead of failing.
    EXPECT_EQ(zebv_image_get_ncolors(direct), 0);
    EXPECT_EQ(zebv_image_get_clut(direct, 0), 0u);
    EXPECT_EQ(zebvi_image_get_clut(direct), nullptr);
    for (short y = 0; y < 3; ++y) {
        for (short x = 0; x < 4; ++x)
            EXPECT_EQ(zebv_image_get_pixel(direct, x, y), 0u);
    }
    // Both start at -1, so the 0 found in h must have been written by the call.
    long h = -1;
    long v = -1;
    zebv_image_get_resolution(direct, &h, &v);
    EXPECT_EQ(h, 0);
    zebv_image_set_resolution(direct, 72, 96);
    zebv_image_get_resolution(direct, &h, &v);
    EXPECT_EQ(v, 96);

    zebv_image_destroy(indexed);
    zebv_image_destroy(direct);
    EXPECT_FALSE(zebv_image_is_valid(indexed));
    zebv_image_destroy(indexed);  // a second destroy finds nothing to free
}

TEST(Image, MonoPixelsFollowTheBrightnessThreshold)
{
    IMAGE mono = zebv_image_create(IMAGE_FORMAT_MONO, 10, 2);
    ASSERT_NE(mono, nullptr);
    // The two colours lie one step of blue apart, on either side of the threshold: 0x808080 still
    // becomes black and 0x808081 is the first to turn white.
    zebv_image_set_pixel(mono, 9, 1, 0x808081);
    zebv_image_set_pixel(mono, 8, 1, 0x808080);
    EXPECT_EQ(zebv_image_get_pixel(mono, 9, 1), COLOR_WHITE);
    EXPECT_EQ(zebv_image_get_pixel(mono, 8, 1), COLOR_BLACK);
    // Pixel 9 is the second pixel of byte 1, so its bit is 0x80 >> 1 = 0x40. Pixel 8, black,
    // leaves 0x80 clear: a set bit is white.
    EXPECT_EQ(zebv_image_get_scanline(mono, 1)[1], 0x40);  // most significant bit first
    // The count of a MONO image is cut to 2, as that of an INDEXED one is cut to 256.
    zebv_image_set_ncolors(mono, 17);
    EXPECT_EQ(zebv_image_get_ncolors(mono), 2);
    // A mono image's pixels ignore its table.
    zebv_image_set_clut(mono, 1, 0xFF0000);
    EXPECT_EQ(zebv_image_get_pixel(mono, 9, 1), COLOR_WHITE);
    zebv_image_destroy(mono);
}

TEST(Image, IndexedPixelsTakeTheNearestColourInUse)
{
    IMAGE image = zebv_image_create(IMAGE_FORMAT_INDEXED, 4, 4);
    ASSERT_NE(image, nullptr);
    // Filling entries 2 and 3 does not raise the number of colours in use. It stays at 2, so red
    // and blue are no candidates until set_ncolors is called.
    zebv_image_set_clut(image, 2, 0xFF0000);
    zebv_image_set_clut(image, 3, 0x0000FF);
    zebv_image_set_pixel(image, 0, 0, 0xF01010);
    EXPECT_EQ(zebv_image_get_scanline(image, 0)[0], 1);  // only black and white are in use
    zebv_image_set_ncolors(image, 4);
    // The same colour as before now finds red at entry 2. The pixel stores an index, so the
    // earlier choice had to be made anew by setting the pixel again.
    zebv_image_set_pixel(image, 0, 0, 0xF01010);
    zebv_image_set_pixel(image, 1, 0, 0x1010E0);
    EXPECT_EQ(zebv_image_get_pixel(image, 0, 0), 0xFF0000u);
    EXPECT_EQ(zebv_image_get_pixel(image, 1, 0), 0x0000FFu);
    zebv_image_destroy(image);
}

TEST(Image, FillIsClippedToTheImage)
{
    for (const int format : {IMAGE_FORMAT_INDEXED, IMAGE_FORMAT_DIRECT, IMAGE_FORMAT_MONO}) {
        IMAGE image = zebv_image_create(format, 6, 5);
        ASSERT_NE(image, nullptr);
        // A RECT lists top, left, bottom, right. This one starts above the image and ends far
        // below and to the right of it, so what remains is columns 4 and 5 in all five rows.
        const RECT beyond{-3, 4, 100, 200};
        zebv_image_fill_rect(image, COLOR_WHITE, &beyond);
        // Bottom and right lie before top and left, so nothing may be painted. Were the corners
        // swapped instead, pixels with x below 4 would turn white and the loop would catch them.
        const RECT backwards{4, 4, 1, 1};
        zebv_image_fill_rect(image, COLOR_WHITE, &backwards);
        for (short y = 0; y < 5; ++y) {
            for (short x = 0; x < 6; ++x)
                EXPECT_EQ(zebv_image_get_pixel(image, x, y) & 0xFFFFFF, x >= 4 ? 0xFFFFFFu : 0u)
                    << format << " at " << x << "," << y;
        }
        zebv_image_destroy(image);
    }
}

// Pixels next to the right and bottom edges are set, along with one left untouched in the middle,
// so that shifted rows or columns would show.
TEST(Image, DuplicateReadsBackEveryPixel)
{
    IMAGE direct = zebv_image_create(IMAGE_FORMAT_DIRECT, 3, 3);
    ASSERT_NE(direct, nullptr);
    zebv_image_set_pixel(direct, 2, 1, COLOR_RED);
    zebv_image_set_pixel(direct, 0, 2, 0x123456);
    IMAGE copy = zebv_image_duplicate(direct);
    ASSERT_NE(copy, nullptr);
    // Only the colour travels; the bytes beyond it are the zeroes of creation.
    EXPECT_EQ(zebv_image_get_pixel(copy, 2, 1), 0xFF0000u);
    EXPECT_EQ(zebv_image_get_pixel(copy, 0, 2), 0x123456u);
    EXPECT_EQ(zebv_image_get_pixel(copy, 1, 1), 0u);
    zebv_image_destroy(copy);
    zebv_image_destroy(direct);
}

TEST(Image, IndexedOrMonoSourceGivesItsTableADirectOneKeepsTheDestinations)
{
    IMAGE mono = zebv_image_create(IMAGE_FORMAT_MONO, 2, 1);
    IMAGE indexed = zebv_image_create(IMAGE_FORMAT_INDEXED, 2, 1);
    IMAGE direct = zebv_image_create(IMAGE_FORMAT_DIRECT, 2, 1);
    ASSERT_TRUE(mono && indexed && direct);
    // The eight entries run from 0x111111 to 0x888888. None is 0, so the zeroes expected after the
    // transfer prove that the old entries were overwritten.
    for (int i = 0; i < 8; ++i)
        zebv_image_set_clut(indexed, i, 0x111111u * static_cast<unsigned>(i + 1));
    zebv_image_set_ncolors(indexed, 8);
    zebv_image_set_pixel(mono, 1, 0, COLOR_WHITE);
    const RECT all{0, 0, 1, 2};
    // Source and destination are both 2 by 1, so the same rectangle serves for both and no scaling
    // is involved.
    zebv_image_transfer(indexed, mono, &all, &all);
    EXPECT_EQ(zebv_image_get_ncolors(indexed), 2);
    EXPECT_EQ(zebv_image_get_clut(indexed, 0), 0u);
    EXPECT_EQ(zebv_image_get_clut(indexed, 1), 0xFFFFFFu);
    // The whole table is replaced, not just the two colours in use. The rest reads 0 here, unlike
    // in a new image, where unused entries read COLOR_UNUSED.
    for (int i = 2; i < 256; ++i)
        ASSERT_EQ(zebv_image_get_clut(indexed, i), 0u) << i;
    EXPECT_EQ(zebv_image_get_pixel(indexed, 1, 0), 0xFFFFFFu);

    // The transfer has brought the count down to 2, so red and blue need both their entries and a
    // new count before the next transfer can match them.
    zebv_image_set_clut(indexed, 2, 0xFF0000);
    zebv_image_set_clut(indexed, 3, 0x0000FF);
    zebv_image_set_ncolors(indexed, 4);
    zebv_image_set_pixel(direct, 0, 0, 0xEE0000);
    zebv_image_set_pixel(direct, 1, 0, 0x0000EE);
    // A DIRECT source has no table to give. The destination keeps its four colours, and the pixels
    // are matched to them: 0xEE0000 goes to red and 0x0000EE to blue.
    zebv_image_transfer(indexed, direct, &all, &all);
    EXPECT_EQ(zebv_image_get_ncolors(indexed), 4);
    EXPECT_EQ(zebv_image_get_pixel(indexed, 0, 0), 0xFF0000u);
    EXPECT_EQ(zebv_image_get_pixel(indexed, 1, 0), 0x0000FFu);
    zebv_image_destroy(mono);
    zebv_image_destroy(indexed);
    zebv_image_destroy(direct);
}

// The bad format must yield a null image and exactly one message. The validity checks must turn
// down a null handle, and one that points at something else, by returning false.
TEST(Image, UnknownFormatIsFatal)
{
    ErrorCapture capture;
    EXPECT_EQ(zebv_image_create(7, 1, 1), nullptr);
    EXPECT_EQ(capture.ids(), std::vector<MSG_ID>{kInvalidImageFormat});
    int not_an_image = 2;
    EXPECT_FALSE(zebv_image_is_valid(reinterpret_cast<IMAGE>(&not_an_image)));
    EXPECT_FALSE(zebv_image_is_valid(nullptr));
    EXPECT_FALSE(zebv_image_is_valid_pos(nullptr, 0, 0));
}

TEST(ImageRead, FindsTheTypeOrSaysWhy)
{
    zeb::test::ScratchDir dir;
    dir.file("text.txt", "just some words\nand more\n");
    dir.file("empty.txt", "");
    // XBM stores the leftmost pixel in the lowest bit, and a set bit is black. 0x05 is binary 101,
    // so the three pixels are black, white, black.
    dir.file("bits.xbm", "#define b_width 3\n#define b_height 1\nstatic char b[] = {0x05};\n");
    // A 24-bit picture of one pixel: 54 bytes of headers, then blue 10, green 20, red 30 and one
    // byte of padding, which must read back as 0x302010. The length 58 is passed because the text
    // contains zero bytes, and the string would otherwise end at the first of them.
    dir.file("one.bmp", std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0"
                                    "\x18\0\0\0\0\0\4\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                                    "\x10\x20\x30\0",
                                    58));
    ErrorCapture capture;
    for (const char* name : {"text.txt", "empty.txt"}) {
        // Messages pile up in the capture, so it is emptied before each file to let the list be
        // compared exactly.
        capture.clear();
        EXPECT_EQ(zebv_image_read(dir.at(name).c_str()), nullptr) << name;
        EXPECT_EQ(capture.ids(), std::vector<MSG_ID>{kFailedToCreate}) << name;
    }
    capture.clear();
    EXPECT_EQ(zebv_image_read(dir.at("missing.bmp").c_str()), nullptr);
    EXPECT_EQ(zebv_image_read_bmp_from_fn(dir.at("missing.bmp").c_str()), nullptr);
    // Two messages are expected, one from the detecting reader and one from the BMP reader: a
    // missing file is reported alike on both paths, and differently from a file of unknown type.
    EXPECT_EQ(capture.ids(), (std::vector<MSG_ID>{kFailedToFindFile, kFailedToFindFile}));

    capture.clear();
    IMAGE bmp = zebv_image_read(dir.at("one.bmp").c_str());
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(zebv_image_get_format(bmp), IMAGE_FORMAT_DIRECT);
    EXPECT_EQ(zebv_image_get_pixel(bmp, 0, 0), 0x302010u);
    zebv_image_destroy(bmp);
    IMAGE xbm = zebv_image_read(dir.at("bits.xbm").c_str());
    ASSERT_NE(xbm, nullptr);
    EXPECT_EQ(zebv_image_get_pixel(xbm, 0, 0), COLOR_BLACK);
    EXPECT_EQ(zebv_image_get_pixel(xbm, 1, 0), COLOR_WHITE);
    zebv_image_destroy(xbm);
    // Finding the type must leave no messages behind, even from formats tried and passed over. The
    // check stands before the last call because that one is meant to fail.
    EXPECT_TRUE(capture.ids().empty());
    EXPECT_EQ(zebv_image_read_macpict_from_fn(dir.at("one.bmp").c_str()), nullptr);
}

}  // namespace
