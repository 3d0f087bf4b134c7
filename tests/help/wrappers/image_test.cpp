// The image, stream and memory wrappers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/help/wrappers/messages.h"
#include "zeb/help.h"

namespace {

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr MSG_ID kIncorrectObjectType = 0x00230000;
constexpr MSG_ID kNullImage = 0x01210007;
constexpr MSG_ID kInvalidImage = 0x01220007;
constexpr MSG_ID kRectangleFormat = 0x01240003;
constexpr MSG_ID kBadValue = 0x01250001;
// What the colour queries return when they refuse a call, so it must differ from any colour the
// tests expect to read.
constexpr COLOR kNoColor = static_cast<COLOR>(-1);

TEST(ImageWrappers, RefuseBadImagesAndPlaces)
{
    zeb::test::MessageLog log;
    IMAGE direct = zeb_image_create(IMAGE_FORMAT_DIRECT, 4, 3);
    IMAGE indexed = zeb_image_create(IMAGE_FORMAT_INDEXED, 4, 3);
    ASSERT_NE(direct, nullptr);
    // Readable zeroed memory that is not an image: the wrapper can look at it without a fault and
    // has to refuse it by its contents, not for being null.
    int forged[16] = {};
    const IMAGE bogus = reinterpret_cast<IMAGE>(forged);
    short width = 0;

    // A direct image has no colour table, so the kind of image is refused here; the indexed one on
    // the next line has a table, and only the index is bad.
    EXPECT_EQ(zeb_image_get_clut(direct, 0), kNoColor);
    EXPECT_EQ(zeb_image_get_clut(indexed, 2), kNoColor);  // two colours: 0 and 1
    EXPECT_EQ(zeb_image_get_ncolors(nullptr), -1);
    EXPECT_EQ(zeb_image_get_format(bogus), 0);
    // The images are 4 wide and 3 high, and pixels are addressed column first: columns run from 0
    // to 3 and scanlines from 0 to 2, so column 4 and scanlines 3 and -1 lie just outside.
    EXPECT_EQ(zeb_image_get_pixel(direct, 4, 0), kNoColor);
    EXPECT_EQ(zeb_image_get_scanline(direct, 3), nullptr);
    EXPECT_EQ(zeb_image_get_scanline(direct, -1), nullptr);
    zeb_image_get_dimensions(direct, &width, nullptr);
    EXPECT_EQ(zeb_image_read(nullptr), nullptr);
    EXPECT_EQ(zeb_image_write_bmp_to_iostr(direct, nullptr), FALSE);
    // Each of the ten calls above reports exactly one message, in call order; adding or moving a
    // call means changing this list at the same place.
    EXPECT_EQ(log.ids(), (std::vector<MSG_ID>{kIncorrectObjectType, kBadValue, kNullImage,
                                              kInvalidImage, kBadValue, kBadValue, kBadValue,
                                              kNullHandle, kNullHandle, kNullHandle}));
    EXPECT_EQ(log.seen()[0].file, "timage");
    EXPECT_EQ(log.seen()[0].api,
              "zeb_image_get_clut ");  // the names of the frame, each with a blank
    EXPECT_EQ(log.seen()[0].severity, SEV_ERROR);
    zeb_image_destroy(direct);
    zeb_image_destroy(indexed);
}

TEST(ImageWrappers, HoldTheColourCountAndRepairRectangles)
{
    zeb::test::MessageLog log;
    IMAGE indexed = zeb_image_create(IMAGE_FORMAT_INDEXED, 4, 4);
    // Counts are held between 2 and 256: 1 becomes 2 and 300 becomes 256. This is done without a
    // message, as the empty log further down confirms.
    zeb_image_set_ncolors(indexed, 1);
    EXPECT_EQ(zeb_image_get_ncolors(indexed), 2);
    zeb_image_set_ncolors(indexed, 300);
    EXPECT_EQ(zeb_image_get_ncolors(indexed), 256);
    zeb_image_destroy(indexed);

    IMAGE image = zeb_image_create(IMAGE_FORMAT_DIRECT, 4, 4);
    const COLOR blank = zeb_image_get_pixel(image, 0, 0);
    zeb_image_set_pixel(image, 0, 3, 0x00FF8800);
    // The colour is read back and used for the later comparisons, so they do not depend on the
    // image returning the exact value that was set.
    const COLOR orange = zeb_image_get_pixel(image, 0, 3);
    ASSERT_NE(orange, blank);

    // Top and bottom are both 1, so the rectangle has no height: nothing is filled and nothing is
    // reported.
    const RECT empty{1, 1, 1, 3};
    zeb_image_fill_rect(image, 0x00FF8800, &empty);
    EXPECT_TRUE(log.seen().empty());
    EXPECT_EQ(zeb_image_get_pixel(image, 1, 1), blank);

    // Put right, this is top 0, left 1, bottom 2, right 3: columns 1 and 2 of rows 0 and 1. Pixel
    // (2, 0) is inside, while (3, 0) lies on the excluded right edge.
    const RECT swapped{0, 3, 2, 1};  // left and right the wrong way round
    zeb_image_fill_rect(image, 0x00FF8800, &swapped);
    ASSERT_EQ(log.ids(), std::vector<MSG_ID>{kRectangleFormat});
    EXPECT_EQ(log.seen()[0].severity, SEV_WARNING);
    EXPECT_EQ(zeb_image_get_pixel(image, 1, 1), orange);
    EXPECT_EQ(zeb_image_get_pixel(image, 2, 0), orange);
    EXPECT_EQ(zeb_image_get_pixel(image, 3, 0), blank);

    log.clear();
    IMAGE copy = zeb_image_duplicate(image);
    const RECT whole{0, 0, 4, 4};
    // The missing second rectangle is reported here, but not on the next line, where the empty
    // first rectangle ends the call before the null one matters.
    zeb_image_transfer(copy, image, &whole, nullptr);
    zeb_image_transfer(copy, image, &empty, nullptr);  // an empty first rectangle does nothing
    EXPECT_EQ(log.ids(), std::vector<MSG_ID>{kNullHandle});
    zeb_image_destroy(copy);
    zeb_image_destroy(image);
}

// The stream's context is the source text itself. Nothing records a position, so every read starts
// at the beginning, and the caller must not ask for more bytes than the text holds.
long read_bytes(iostr* stream, long count, void* buffer)
{
    const auto* source = static_cast<const char*>(zeb_iostr_get_context(stream));
    std::memcpy(buffer, source, static_cast<size_t>(count));
    return count;
}

TEST(StreamWrappers, CheckTheirArgumentsAndReachTheCallersFile)
{
    zeb::test::MessageLog log;
    EXPECT_EQ(zeb_iostr_create_fread(nullptr), nullptr);
    EXPECT_EQ(zeb_iostr_create_read(nullptr, read_bytes, nullptr), nullptr);
    int context = 0;
    EXPECT_EQ(zeb_iostr_create_write(&context, nullptr), nullptr);
    EXPECT_EQ(zeb_iostr_get_context(nullptr), nullptr);
    zeb_iostr_destroy(nullptr);
    ASSERT_EQ(log.seen().size(), 5u);
    for (const auto& m : log.seen())
        EXPECT_EQ(m.id, kNullHandle);
    // Entries 3 and 4 come from asking a null stream for its context and from destroying one;
    // these two are warnings.
    EXPECT_EQ(log.seen()[3].severity, SEV_WARNING);
    EXPECT_EQ(log.seen()[4].severity, SEV_WARNING);
    EXPECT_EQ(log.seen()[4].file, "tiostr");

    std::FILE* file = std::tmpfile();
    std::fputs("abcdef", file);
    // The position must go back to the start before reading, and C requires a repositioning or a
    // flush between writing a stream and reading it.
    std::rewind(file);
    iostr* stream = zeb_iostr_create_fread(file);
    ASSERT_NE(stream, nullptr);
    char bytes[4] = {};
    EXPECT_EQ(stream->get_bytes(stream, 3, bytes), 3);
    EXPECT_STREQ(bytes, "abc");
    // The wrapper stream goes first, while its file is still open; the file remains the caller's
    // to close.
    zeb_iostr_destroy(stream);
    std::fclose(file);

    static const char text[] = "xyz";
    stream = zeb_iostr_create_read(const_cast<char*>(text), read_bytes, nullptr);
    // The addresses are compared: the stream hands back the very pointer it was given.
    EXPECT_EQ(zeb_iostr_get_context(stream), text);
    zeb_iostr_destroy(stream);
}

TEST(MemoryWrappers, RepeatOnlyBetweenRealBlocks)
{
    zeb::test::MessageLog log;
    // Three repeats of two bytes fill 6 of the 7; the last stays zero from the allocation and ends
    // the string for the comparison below.
    char* block = static_cast<char*>(zeb_mem_zalloc(7));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(zeb_mem_rep(block, "ab", 2, 3), block);
    EXPECT_STREQ(block, "ababab");
    EXPECT_EQ(zeb_mem_rep(nullptr, "ab", 2, 3), nullptr);
    EXPECT_EQ(zeb_mem_rep(block, nullptr, 2, 3), nullptr);
    zeb_mem_free(block);
    EXPECT_EQ(log.ids(), (std::vector<MSG_ID>{kNullHandle, kNullHandle}));
    EXPECT_EQ(log.seen()[0].file, "tmem");
}

}  // namespace
