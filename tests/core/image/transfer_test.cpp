// The transfer engine between every pair of pixel layouts, scaling, mirroring and clipping.
#include "core/image/transfer.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/image/image.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "zeb/image.h"

namespace {

// Exercises the transfer engine with images and with raw byte buffers posing as native images. A
// LayoutCase fills in an imformat, make_buffer adds the memory, and the engine reaches the rows
// through a callback that needs format.source to point at the live Buffer; the helpers set it just
// before each call. Colours are tested by a round trip through each pair of layouts, and the
// stored bytes separately. Scaling, mirroring and clipping use indexed images whose values mostly
// encode the source position, so a wrong mapping shows as a wrong number. The last test takes the
// clipping of rectangles alone.
constexpr MSG_ID kInternalImageError = 0x01570005;

// A buffer of rows in one layout, as a native image would be.
struct Buffer {
    std::string name;
    imformat format{};
    int row_bytes = 0;
    std::vector<unsigned char> bytes;

    // The engine knows only the imformat, so the Buffer is recovered from its source pointer. The
    // row is not checked against the height; the rectangles passed to the engine have to keep it
    // in range.
    static unsigned char* scanline(const imformat* format, int row)
    {
        auto* self = static_cast<Buffer*>(format->source);
        return self->bytes.data() + row * self->row_bytes;
    }
};

// Tables of the masked and component layouts: exact for full and empty channels.
struct Tables {
    // Reading tables widen a channel to 8 bits and hold 0 beyond its range: read5[31] is 31 * 255
    // / 31 = 255 and read5[16] is 131.
    std::array<unsigned char, 256> read5{}, read6{}, read3{}, read2{}, inverted{};
    // Writing tables hold the channel already shifted into place, so a pixel is its three entries
    // combined: white is 0xF800, 0x07E0 and 0x001F, together 0xFFFF.
    std::array<unsigned short, 256> red565{}, green565{}, blue565{};
    // In 3-3-2 white is 0xE0, 0x1C and 0x03. invert holds the same values as inverted in the wider
    // type of the writing tables; as 255 - (255 - i) is i, writing through one and reading through
    // the other restores the channel.
    std::array<unsigned short, 256> red332{}, green332{}, blue332{}, invert{};

    Tables()
    {
        for (int i = 0; i < 256; ++i) {
            read5[i] = static_cast<unsigned char>(i < 32 ? i * 255 / 31 : 0);
            read6[i] = static_cast<unsigned char>(i < 64 ? i * 255 / 63 : 0);
            read3[i] = static_cast<unsigned char>(i < 8 ? i * 255 / 7 : 0);
            read2[i] = static_cast<unsigned char>(i < 4 ? i * 255 / 3 : 0);
            inverted[i] = static_cast<unsigned char>(255 - i);
            red565[i] = static_cast<unsigned short>((i >> 3) << 11);
            green565[i] = static_cast<unsigned short>((i >> 2) << 5);
            blue565[i] = static_cast<unsigned short>(i >> 3);
            red332[i] = static_cast<unsigned short>((i >> 5) << 5);
            green332[i] = static_cast<unsigned short>((i >> 5) << 2);
            blue332[i] = static_cast<unsigned short>(i >> 6);
            invert[i] = static_cast<unsigned short>(255 - i);
        }
    }
};

// The formats keep bare pointers into these arrays, so the one instance has to last as long as any
// format; a static local, built on first use, does.
const Tables& tables()
{
    static const Tables t;
    return t;
}

// The colours that every layout below holds exactly; the 1-bit ones hold the first two.
constexpr COLOR kPalette[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};

using Describe = std::function<void(imformat&)>;

// bits repeats what describe stores in the format, for use where a row length or a number of
// colours has to be worked out from the case itself.
struct LayoutCase {
    const char* name;
    int bits;
    Describe describe;
};

// With pixel_order 0 the first pixel lies in the high bits of a byte, with 1 in the low bits. One
// bit can only index black and white, so just the first two palette entries are offered then.
void indexed(imformat& f, int bits, int pixel_order)
{
    f.layout = IMFORMAT_INDCOL;
    f.bits_per_pixel = bits;
    f.indcol.pixel_order = pixel_order;
    f.indcol.ncolors = bits == 1 ? 2 : 4;
    f.indcol.clut = kPalette;
}

// The numbers after the byte order are pairs of width and shift for red, green and blue: 5 at 11,
// 6 at 5 and 5 at 0 for 16 bits; 3 at 5, 3 at 2 and 2 at 0 for 8 bits. The reading tables follow,
// then the writing ones. Byte order 1 stores a 16-bit pixel as the host does, 0 with the most
// significant byte first.
void masked(imformat& f, int bits, int byte_order)
{
    const Tables& t = tables();
    f.layout = IMFORMAT_MASKED;
    f.bits_per_pixel = bits;
    f.masked.byte_order = byte_order;
    if (bits == 16) {
        f.masked = {byte_order,
                    5,
                    11,
                    6,
                    5,
                    5,
                    0,
                    t.read5.data(),
                    t.read6.data(),
                    t.read5.data(),
                    t.red565.data(),
                    t.green565.data(),
                    t.blue565.data()};
    } else {
        f.masked = {byte_order,
                    3,
                    5,
                    3,
                    2,
                    2,
                    0,
                    t.read3.data(),
                    t.read3.data(),
                    t.read2.data(),
                    t.red332.data(),
                    t.green332.data(),
                    t.blue332.data()};
    }
}

// Mind the order of the offsets: red, blue, green, as the structure has it. Both component layouts
// get the inverting tables, but only IMFORMAT_INDCOM is expected to apply them. Were they used for
// IMFORMAT_DIRCOM too, a white pixel would be stored as zeros and the test of the stored bytes
// would fail.
void component(imformat& f, int layout, int bits, int red, int blue, int green)
{
    const Tables& t = tables();
    f.layout = layout;
    f.bits_per_pixel = bits;
    f.indcom = {red,
                blue,
                green,
                t.inverted.data(),
                t.inverted.data(),
                t.inverted.data(),
                t.invert.data(),
                t.invert.data(),
                t.invert.data()};
}

// The order matters: the expected stored bytes refer to these entries by index, and the test of
// unknown layouts takes entry 3. Insert new layouts at the end or adjust those numbers.
const LayoutCase kLayouts[] = {
    {"indcol 1", 1, [](imformat& f) { indexed(f, 1, 0); }},
    {"indcol 2 low first", 2, [](imformat& f) { indexed(f, 2, 1); }},
    {"indcol 4", 4, [](imformat& f) { indexed(f, 4, 0); }},
    {"indcol 8", 8, [](imformat& f) { indexed(f, 8, 0); }},
    {"masked 8", 8, [](imformat& f) { masked(f, 8, 1); }},
    {"masked 16 host", 16, [](imformat& f) { masked(f, 16, 1); }},
    {"masked 16 swapped", 16, [](imformat& f) { masked(f, 16, 0); }},
    {"dircom 24", 24, [](imformat& f) { component(f, IMFORMAT_DIRCOM, 24, 2, 0, 1); }},
    {"dircom 32", 32, [](imformat& f) { component(f, IMFORMAT_DIRCOM, 32, 1, 3, 2); }},
    {"indcom 32", 32, [](imformat& f) { component(f, IMFORMAT_INDCOM, 32, 0, 2, 1); }},
};

// The source pointer stays unset here, because the Buffer is returned by value and its final
// address is known only to the caller. At width 13 and 1 bit a row takes (13 + 7) / 8 = 2 bytes
// plus 3 of padding.
Buffer make_buffer(const LayoutCase& layout, short width, short height)
{
    Buffer b;
    b.name = layout.name;
    layout.describe(b.format);
    b.format.width = width;
    b.format.height = height;
    b.format.get_scanline = Buffer::scanline;
    b.row_bytes = (width * layout.bits + 7) / 8 + 3;  // odd row lengths on purpose
    // The filling makes bytes that a transfer leaves alone recognisable, such as the unused fourth
    // byte of a 32-bit pixel.
    b.bytes.assign(static_cast<std::size_t>(b.row_bytes * height), 0xA5);
    return b;
}

// A RECT lists top, left, bottom, right, so the height comes before the width.
RECT whole(short width, short height)
{
    return RECT{0, 0, height, width};
}

// Both source pointers are set on every call, so a Buffer may have been moved or copied since it
// was made. The destination's own extent serves as the clip, which means that only the extent
// limits the writing.
void transfer(Buffer& to, const RECT& to_rect, Buffer& from, const RECT& from_rect)
{
    to.format.source = &to;
    from.format.source = &from;
    const RECT to_extent = whole(to.format.width, to.format.height);
    const RECT from_extent = whole(from.format.width, from.format.height);
    zebvi_transfer_image_buf(&to_rect, &to_extent, &to_extent, &to.format, &from_rect, &from_extent,
                             &from.format);
}

// The image must be as large as the buffer: one rectangle, taken from the buffer, serves for both
// sides, so nothing is scaled.
void image_to_buffer(Buffer& to, IMAGE image)
{
    imformat from{};
    zebvi_zebimage_to_imformat(&from, image);
    to.format.source = &to;
    const RECT all = whole(to.format.width, to.format.height);
    zebvi_transfer_image_buf(&all, &all, &all, &to.format, &all, &all, &from);
}

// The counterpart of image_to_buffer, with the same demand that the sizes agree; the rectangle
// comes from the source buffer this time.
void buffer_to_image(IMAGE image, Buffer& from)
{
    imformat to{};
    zebvi_zebimage_to_imformat(&to, image);
    from.format.source = &from;
    const RECT all = whole(from.format.width, from.format.height);
    zebvi_transfer_image_buf(&all, &all, &all, &to, &all, &all, &from.format);
}

TEST(Transfer, EveryPairOfLayoutsKeepsTheColours)
{
    // Thirteen pixels end within a byte at 1, 2 and 4 bits, so partly used bytes at the end of a
    // row are covered too.
    constexpr short kWidth = 13;
    constexpr short kHeight = 3;
    for (const LayoutCase& source_layout : kLayouts) {
        for (const LayoutCase& destination_layout : kLayouts) {
            SCOPED_TRACE(std::string(source_layout.name) + " to " + destination_layout.name);
            // If either side has 1 bit, only black and white survive the trip, so the picture is
            // limited to the first two palette entries.
            const int colors = source_layout.bits == 1 || destination_layout.bits == 1 ? 2 : 4;
            IMAGE original = zebv_image_create(IMAGE_FORMAT_DIRECT, kWidth, kHeight);
            IMAGE back = zebv_image_create(IMAGE_FORMAT_DIRECT, kWidth, kHeight);
            ASSERT_TRUE(original && back);
            for (short y = 0; y < kHeight; ++y) {
                for (short x = 0; x < kWidth; ++x)
                    zebv_image_set_pixel(original, x, y, kPalette[(x * 3 + y) % colors]);
            }
            Buffer source = make_buffer(source_layout, kWidth, kHeight);
            Buffer destination = make_buffer(destination_layout, kWidth, kHeight);
            // Three transfers in a row: image to source layout, source to destination layout,
            // destination back to an image. A fault in any of them shows up as a changed colour,
            // and the layouts in the trace tell which pair it was.
            image_to_buffer(source, original);
            const RECT all = whole(kWidth, kHeight);
            transfer(destination, all, source, all);
            buffer_to_image(back, destination);
            for (short y = 0; y < kHeight; ++y) {
                for (short x = 0; x < kWidth; ++x)
                    ASSERT_EQ(zebv_image_get_pixel(back, x, y),
                              zebv_image_get_pixel(original, x, y))
                        << x << "," << y;
            }
            zebv_image_destroy(original);
            zebv_image_destroy(back);
        }
    }
}

// The stored form of a white and a blue pixel, so that a reader and writer cannot agree on a
// wrong one.
TEST(Transfer, PixelsAreStoredWhereTheLayoutSays)
{
    struct Stored {
        // An index into kLayouts, not an IMFORMAT value.
        int layout;
        unsigned char first_mask;  // the bits of the first byte that the two pixels occupy
        std::vector<unsigned char> bytes;
    };
    // Blue in 5-6-5 is 0x001F, so host order puts 0x1F first on a little-endian machine and last
    // on a big-endian one. White is 0xFFFF and looks the same either way.
    const bool little = std::endian::native == std::endian::little;
    const std::vector<unsigned char> host565 =
        little ? std::vector<unsigned char>{0xFF, 0xFF, 0x1F, 0x00}
               : std::vector<unsigned char>{0xFF, 0xFF, 0x00, 0x1F};
    const Stored expected[] = {
        {0, 0xC0, {0x80}},  // blue is as far from white as from black: the first wins
        {1, 0x0F, {0x0D}},  // indexes 1 and 3, the first pixel in the low bits
        {2, 0xFF, {0x13}},
        {3, 0xFF, {0x01, 0x03}},
        {4, 0xFF, {0xFF, 0x03}},  // 3-3-2
        {5, 0xFF, host565},
        {6, 0xFF, {0xFF, 0xFF, 0x00, 0x1F}},  // most significant byte first
        {7, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {8, 0xFF, {0xA5, 0xFF, 0xFF, 0xFF, 0xA5, 0x00, 0x00, 0xFF}},  // a fourth byte stays
        {9, 0xFF, {0x00, 0x00, 0x00, 0xA5, 0xFF, 0xFF, 0x00, 0xA5}},  // through the tables
    };
    for (const Stored& s : expected) {
        const LayoutCase& layout = kLayouts[s.layout];
        SCOPED_TRACE(layout.name);
        IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 2, 1);
        zebv_image_set_pixel(image, 0, 0, 0xFFFFFF);
        zebv_image_set_pixel(image, 1, 0, 0x0000FF);
        Buffer buffer = make_buffer(layout, 2, 1);
        image_to_buffer(buffer, image);
        // Two pixels of 1 or 2 bits do not fill the byte, and the bits beside them are no part of
        // what is tested. In the low-first layout, indexes 1 and 3 give 1 + (3 << 2) = 0x0D.
        buffer.bytes[0] &= s.first_mask;
        EXPECT_EQ(
            std::vector<unsigned char>(buffer.bytes.begin(),
                                       buffer.bytes.begin() + static_cast<long>(s.bytes.size())),
            s.bytes);
        zebv_image_destroy(image);
    }
}

// An indexed image whose pixel at (x, y) is f(x, y), its table the identity of grey levels.
IMAGE pattern(short width, short height, const std::function<int(int, int)>& f)
{
    IMAGE image = zebv_image_create(IMAGE_FORMAT_INDEXED, width, height);
    for (int i = 0; i < 256; ++i)
        zebv_image_set_clut(image, i, 0x010101u * static_cast<unsigned>(i));
    zebv_image_set_ncolors(image, 256);
    for (short y = 0; y < height; ++y) {
        for (short x = 0; x < width; ++x)
            zebv_image_get_scanline(image, y)[x] = static_cast<unsigned char>(f(x, y));
    }
    return image;
}

int at(IMAGE image, int x, int y)
{
    return zebv_image_get_scanline(image, static_cast<short>(y))[x];
}

// Halving makes two rows and two columns compete for each pixel; the first row and the last column
// win. Pixel (1, 2) covers rows 4 and 5 and columns 2 and 3, so it takes row 4, column 3, which
// holds 43.
TEST(Transfer, ReductionTakesTheFirstRowAndTheLastColumn)
{
    IMAGE source = pattern(10, 10, [](int x, int y) { return y * 10 + x; });
    IMAGE destination = pattern(5, 5, [](int, int) { return 0; });
    const RECT from = whole(10, 10);
    const RECT to = whole(5, 5);
    zebv_image_transfer(destination, source, &to, &from);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(at(destination, x, y), 2 * y * 10 + 2 * x + 1) << x << "," << y;
    }
    zebv_image_destroy(source);
    zebv_image_destroy(destination);
}

TEST(Transfer, EnlargementRepeatsUnevenlyWhereTheSizesSoAsk)
{
    IMAGE source = pattern(5, 2, [](int x, int y) { return y * 10 + x; });
    IMAGE destination = pattern(10, 6, [](int, int) { return 0; });
    const RECT from = whole(5, 2);
    const RECT to = whole(10, 6);
    zebv_image_transfer(destination, source, &to, &from);
    // Twice the width divides evenly, so each source column appears exactly twice.
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(at(destination, x, 0), x / 2) << x;
    // Two rows onto six: the first four times, the second twice.
    const int rows[] = {0, 0, 0, 0, 1, 1};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(at(destination, 0, y), rows[y] * 10) << y;
    zebv_image_destroy(source);
    zebv_image_destroy(destination);
}

// With 300 onto 299, just one row and one column have to go, a case in which a rounding error
// could leave the far edge unwritten.
TEST(Transfer, SlightReductionReachesTheLastRowAndColumn)
{
    IMAGE source = pattern(300, 300, [](int x, int y) { return (x + 3 * y) % 250; });
    // 255 marks pixels not written: the source values are remainders of 250 and stop at 249.
    IMAGE destination = pattern(299, 299, [](int, int) { return 255; });
    const RECT from = whole(300, 300);
    const RECT to = whole(299, 299);
    zebv_image_transfer(destination, source, &to, &from);
    for (int y = 0; y < 299; ++y) {
        for (int x = 0; x < 299; ++x)
            ASSERT_NE(at(destination, x, y), 255) << x << "," << y;
    }
    // Comparing the corner with the source's own corner shows that the edge is reached with the
    // right pixel, not merely filled with something.
    EXPECT_EQ(at(destination, 298, 298), at(source, 299, 299));
    EXPECT_EQ(at(destination, 0, 0), at(source, 1, 0));  // the last of two columns

    // The filled edge is clipped like the rest.
    IMAGE clipped = pattern(299, 299, [](int, int) { return 255; });
    imformat to_format{};
    imformat from_format{};
    zebvi_zebimage_to_imformat(&to_format, clipped);
    zebvi_zebimage_to_imformat(&from_format, source);
    // Right and bottom are exclusive, so column and row 297 are the last to be written and 298
    // must keep its 255. The clip is passed apart from the destination rectangle, which leaves the
    // scale at 300 to 299.
    const RECT clip{0, 0, 298, 298};
    zebvi_transfer_image_buf(&to, &clip, &to, &to_format, &from, &from, &from_format);
    EXPECT_NE(at(clipped, 297, 297), 255);
    EXPECT_EQ(at(clipped, 298, 0), 255);
    EXPECT_EQ(at(clipped, 0, 298), 255);
    zebv_image_destroy(clipped);
    zebv_image_destroy(source);
    zebv_image_destroy(destination);
}

TEST(Transfer, OppositeRectanglesMirror)
{
    IMAGE source = pattern(10, 10, [](int x, int y) { return y * 10 + x; });
    IMAGE destination = pattern(10, 10, [](int, int) { return 0; });
    const RECT forward = whole(10, 10);
    // Top and left exceed bottom and right, which asks for the reverse direction on both axes:
    // pixel (2, 7) then takes 27, from column 7 of row 2.
    const RECT backward{10, 10, 0, 0};
    zebv_image_transfer(destination, source, &forward, &backward);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(at(destination, x, y), (9 - y) * 10 + 9 - x) << x << "," << y;
    }
    // Both backwards is no mirror at all; only the vertical one, only that axis.
    zebv_image_transfer(destination, source, &backward, &backward);
    // 72 is the unmirrored value for column 2, row 7; two reversals cancel out.
    EXPECT_EQ(at(destination, 2, 7), 72);
    // Only top and bottom are swapped, so the column stays 2 while row 7 becomes 9 - 7 = 2, hence
    // 22. A horizontal flip alone would have given 77.
    const RECT upside_down{10, 0, 0, 10};
    zebv_image_transfer(destination, source, &upside_down, &forward);
    EXPECT_EQ(at(destination, 2, 7), 22);
    zebv_image_destroy(source);
    zebv_image_destroy(destination);
}

TEST(Transfer, OnlyTheInsidePartIsWrittenAndTheMappingKept)
{
    IMAGE source = pattern(10, 10, [](int x, int y) { return y * 10 + x; });
    IMAGE destination = pattern(6, 6, [](int, int) { return 200; });
    const RECT from = whole(10, 10);
    const RECT to{-5, -5, 15, 15};  // doubles, and hangs over every edge
    zebv_image_transfer(destination, source, &to, &from);
    // The scale must come from the full 20 x 20 rectangle, not from the 6 x 6 part that is
    // visible. Pixel (0, 0) lies 5 into the rectangle and takes 5 / 2 = 2, thus 22; pixel (5, 5)
    // takes 55.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(at(destination, x, y), (y + 5) / 2 * 10 + (x + 5) / 2) << x << "," << y;
    }
    const RECT empty{0, 0, 0, 10};
    // Gives each pixel the value 1, so that the two transfers below can be seen to write nothing.
    // Had the earlier mapping been applied again, pixel (3, 3) would hold 44.
    zebv_image_fill_rect(destination, 0x010101, &from);
    zebv_image_transfer(destination, source, &to, &empty);
    zebv_image_transfer(destination, source, &empty, &from);
    EXPECT_EQ(at(destination, 3, 3), 1);
    zebv_image_destroy(source);
    zebv_image_destroy(destination);
}

TEST(Transfer, DirectIntoIndexedFindsTheNearestWithOrWithoutTheInverseTable)
{
    // 7 x 7 pixels are enough for the inverse table, 6 x 8 are not: both answer alike.
    for (const auto& [width, height] : {std::pair<short, short>{7, 7}, {6, 8}}) {
        IMAGE source = zebv_image_create(IMAGE_FORMAT_DIRECT, width, height);
        IMAGE destination = zebv_image_create(IMAGE_FORMAT_INDEXED, width, height);
        // The colours lie far apart, so moving each channel slightly cannot make another entry the
        // nearest.
        const COLOR table[] = {0x000000, 0xFFFFFF, 0xC00000, 0x00C000, 0x0000C0, 0x808080};
        for (int i = 0; i < 6; ++i)
            zebv_image_set_clut(destination, i, table[i]);
        zebv_image_set_ncolors(destination, 6);
        // The XOR moves each channel by 10, for instance 0x00 to 0x0A, 0xFF to 0xF5 and 0xC0 to
        // 0xCA. No source colour is then in the table, so an exact match cannot answer and the
        // nearest entry has to be searched for.
        for (short y = 0; y < height; ++y) {
            for (short x = 0; x < width; ++x)
                zebv_image_set_pixel(source, x, y, table[(x + y) % 6] ^ 0x0A0A0A);
        }
        const RECT all = whole(width, height);
        zebv_image_transfer(destination, source, &all, &all);
        for (short y = 0; y < height; ++y) {
            for (short x = 0; x < width; ++x)
                ASSERT_EQ(zebv_image_get_pixel(destination, x, y), table[(x + y) % 6])
                    << width << "x" << height << " at " << x << "," << y;
        }
        zebv_image_destroy(source);
        zebv_image_destroy(destination);
    }
}

TEST(Transfer, WithoutMemoryForTheInverseTableColoursAreStillTheNearest)
{
    // Installed before the images, so that they are created and destroyed with the same allocator
    // in place.
    zeb::test::install_failing_allocator();
    IMAGE source = zebv_image_create(IMAGE_FORMAT_DIRECT, 8, 8);
    IMAGE destination = zebv_image_create(IMAGE_FORMAT_INDEXED, 8, 8);
    ASSERT_TRUE(source && destination);
    const COLOR table[] = {0x000000, 0xFFFFFF, 0xC00000, 0x00C000, 0x0000C0};
    for (int i = 0; i < 5; ++i)
        zebv_image_set_clut(destination, i, table[i]);
    // Six entries, though only five are set so far: the loop gives entry 5 a new colour each time
    // round.
    zebv_image_set_ncolors(destination, 6);
    for (short y = 0; y < 8; ++y) {
        for (short x = 0; x < 8; ++x)
            zebv_image_set_pixel(source, x, y, table[(x + 2 * y) % 5] ^ 0x0B0B0B);
    }
    const RECT all = whole(8, 8);
    // Round n makes the n-th allocation of the transfer fail. The loop ends with the first round
    // in which the transfer finishes before reaching that allocation, so each allocation it makes
    // has failed once by then.
    for (long n = 1;; ++n) {
        // A table never asked for before, so that the inverse table is built anew.
        zebv_image_set_clut(destination, 5, 0x123456 + static_cast<COLOR>(n));
        // Without this the right pixels of the round before would still be there, and a transfer
        // that gave up would pass. Entry 5 is nearest to none of the source colours, so any pixel
        // left over differs from what is expected. The table entry must be set first for the fill
        // to find its colour.
        zebv_image_fill_rect(destination, 0x123456 + static_cast<COLOR>(n), &all);
        zeb::test::fail_allocation(n);
        zebv_image_transfer(destination, source, &all, &all);
        // Asked before the failing is switched off with 0, and kept for the end of the round,
        // after the pixels have been compared.
        const bool failed = zeb::test::allocation_failed();
        zeb::test::fail_allocation(0);
        for (short y = 0; y < 8; ++y) {
            for (short x = 0; x < 8; ++x)
                ASSERT_EQ(zebv_image_get_pixel(destination, x, y), table[(x + 2 * y) % 5])
                    << "allocation " << n << " at " << x << "," << y;
        }
        if (!failed)
            break;
    }
    zebv_image_destroy(source);
    zebv_image_destroy(destination);
}

TEST(Transfer, UnknownLayoutIsAnInternalError)
{
    zeb::test::ErrorCapture capture;
    // Entry 3 is the plain 8-bit indexed layout, valid until one field of b is spoilt.
    Buffer a = make_buffer(kLayouts[3], 2, 2);
    Buffer b = make_buffer(kLayouts[3], 2, 2);
    b.format.layout = 4;
    transfer(a, whole(2, 2), b, whole(2, 2));
    // The layout is made valid again so that the second error can come only from the depth of 3
    // bits.
    b.format.layout = IMFORMAT_INDCOL;
    b.format.bits_per_pixel = 3;
    transfer(a, whole(2, 2), b, whole(2, 2));
    // One message for each transfer, so neither may report the same trouble twice.
    EXPECT_EQ(capture.ids(), (std::vector<MSG_ID>{kInternalImageError, kInternalImageError}));
    // The filling from make_buffer is still there, so the engine refused before writing the first
    // pixel.
    EXPECT_EQ(a.bytes[0], 0xA5);
}

// The two after rectangles count only if kept is true; for the rejected cases they are left empty
// and not compared.
struct ClipCase {
    RECT first;
    RECT second;
    RECT first_clip;
    RECT second_clip;
    bool kept;
    RECT first_after;
    RECT second_after;
};

// In the first two cases the second clip is wide enough to have no effect. Cutting the first
// rectangle's bottom from 100 to 50 takes the second's from 50 to 25, and moving its left to 50
// moves the other's to 25, since the second is half the size. The rest are rejected: a first clip
// apart from its rectangle, a second clip apart from its own, and a first rectangle without
// height.
const ClipCase kClips[] = {
    {{0, 0, 100, 100},
     {0, 0, 50, 50},
     {0, 0, 50, 100},
     {-100, -100, 200, 200},
     true,
     {0, 0, 50, 100},
     {0, 0, 25, 50}},
    {{0, 0, 100, 100},
     {0, 0, 50, 50},
     {0, 50, 100, 100},
     {-100, -100, 200, 200},
     true,
     {0, 50, 100, 100},
     {0, 25, 50, 50}},
    {{0, 0, 10, 10}, {0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 10, 10}, false, {}, {}},
    {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, {0, -20, 10, -5}, false, {}, {}},
    {{0, 0, 0, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, false, {}, {}},
};

TEST(Transfer, ClippingMovesTheOtherRectangleInProportion)
{
    for (const ClipCase& c : kClips) {
        // The function changes both rectangles in place, so it works on copies and the table stays
        // constant.
        RECT first = c.first;
        RECT second = c.second;
        const bool kept =
            zebvi_clip_transfer_rects(&first, &second, &c.first_clip, &c.second_clip) != FALSE;
        EXPECT_EQ(kept, c.kept) << c.first_clip.top << "," << c.first_clip.left;
        // If the answer itself is wrong, the check above has already reported it, and comparing
        // rectangles would only add noise.
        if (kept && c.kept) {
            EXPECT_EQ(std::memcmp(&first, &c.first_after, sizeof first), 0);
            EXPECT_EQ(std::memcmp(&second, &c.second_after, sizeof second), 0);
        }
    }
}

}  // namespace
