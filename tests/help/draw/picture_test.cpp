/*
 * Builds a small bitmap in memory, wraps it in the text header of a picture and checks what
 * helpi_scan_picture makes of it: the record it fills, the decoded image and the position it
 * returns behind the picture. Damaged headers must give a null position and no image. The last
 * test needs no bitmap; it sets the sizes in a record by hand and checks how hlp_get_image_dim
 * scales them.
 */
#include "help/viewer/draw/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zeb/image.h>

namespace zeb::test {
namespace {

// A 2 x 1 BMP of 24 bits: a red and a blue pixel.
std::string tiny_bmp()
{
    // Appends the low byte first, whatever the byte order of the machine: 62 in four bytes becomes
    // 3E 00 00 00.
    auto le = [](std::string& out, unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::string bmp = "BM";
    le(bmp, 14 + 40 + 8, 4);
    le(bmp, 0, 4);
    le(bmp, 14 + 40, 4);
    le(bmp, 40, 4);
    le(bmp, 2, 4);
    le(bmp, 1, 4);
    le(bmp, 1, 2);
    le(bmp, 24, 2);
    le(bmp, 0, 4);
    le(bmp, 8, 4);
    le(bmp, 2835, 4);
    le(bmp, 2835, 4);
    le(bmp, 0, 4);
    le(bmp, 0, 4);
    // Each pixel is stored blue, green, red, so 00 00 ff is the red one. The two pixels take 6
    // bytes and two zero bytes pad the row to a multiple of four. The explicit 8 is needed because
    // the literal holds NULs.
    bmp += std::string("\x00\x00\xff\xff\x00\x00\x00\x00", 8);
    return bmp;
}

std::string file_form(const std::string& header, const std::string& bytes)
{
    return header + bytes;
}

TEST(PictureScan, ReadsTheHeaderAndDecodesTheImage)
{
    const std::string bmp = tiny_bmp();
    // Four numbers, each ended by a NUL, come before the image: type 3, width 2, height 1 and the
    // byte count 62. The explicit length 6 keeps the NULs inside the literal.
    const std::string text = file_form(std::string("3\0"
                                                   "2\0"
                                                   "1\0",
                                                   6) +
                                           std::to_string(bmp.size()) + '\0',
                                       bmp) +
                             "after";
    help::PictureRecord record{};
    const char* after = help::helpi_scan_picture(text, &record);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(std::string(after), "after");
    EXPECT_EQ(record.type, 3);
    EXPECT_EQ(record.width, 2);
    EXPECT_EQ(record.height, 1);
    ASSERT_NE(record.image, nullptr);
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(record.image, &width, &height);
    EXPECT_EQ(width, 2);
    zebv_image_destroy(record.image);
}

TEST(PictureScan, StepsOverItsLengthEvenWhenTheReaderTakesLess)
{
    // The stated length is 69, the 62 bytes of the bitmap and 7 of padding. The scan must go on
    // behind all 69, not where the bitmap ends.
    const std::string bmp = tiny_bmp() + "padding";
    const std::string text = file_form(std::string("3\0"
                                                   "2\0"
                                                   "1\0",
                                                   6) +
                                           std::to_string(bmp.size()) + '\0',
                                       bmp) +
                             "x";
    const char* after = help::helpi_scan_picture(text, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(*after, 'x');
}

// Headers and lengths that run past the body make the picture unreadable; they used to be
// read on beyond it.
TEST(PictureScan, HeadersAndLengthsPastTheTextAreUnreadable)
{
    const std::string cases[] = {
        std::string("3\0"
                    "2\0"
                    "1",
                    5),  // the third field has no NUL
        std::string("3\0"
                    "2\0"
                    "1\0"
                    "99\0"
                    "short",
                    14),
        std::string("3\0"
                    "2\0"
                    "1\0"
                    "-5\0",
                    9),  // a negative length
        std::string("3\0"
                    "99999\0"
                    "1\0"
                    "0\0",
                    12),
        std::string(),
    };
    for (const std::string& text : cases) {
        // Exactly the bytes, so that a read past them shows under the address sanitizer.
        const std::vector<char> bytes(text.begin(), text.end());
        // A fresh record for each case, so that the null image checked below cannot come from an
        // earlier one.
        help::PictureRecord record{};
        EXPECT_EQ(help::helpi_scan_picture(std::string_view(bytes.data(), bytes.size()), &record),
                  nullptr);
        EXPECT_EQ(record.image, nullptr);
    }
}

TEST(PictureSize, ScalesByThePrintScaleOnlyWhilePrinting)
{
    help::ViewRecord view{};
    help::PerWindow pw{};
    pw.view = &view;
    // The scale is 3/2, so 20 x 10 becomes 30 x 15 once the printing flag is set; before that the
    // width stays 20.
    pw.print_h_num = 3;
    pw.print_h_den = 2;
    help::PictureRecord record{};
    record.width = 20;
    record.height = 10;
    EXPECT_EQ(help::hlp_get_image_dim(&pw, record).width, 20);
    view.flags = help::kViewPrinting;
    const help::Box size = help::hlp_get_image_dim(&pw, record);
    EXPECT_EQ(size.width, 30);
    EXPECT_EQ(size.height, 15);
}

}  // namespace
}  // namespace zeb::test
