// The main operations of the portable subsystems with each of their allocations failing in
// turn: an operation gives its whole result or its stated failure value, never a part of the
// result, and leaves no block behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "core/memory/live.h"
#include "tests/core/codeset/map_source.h"
#include "tests/core/image/image_fixtures.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "zeb/codeset.h"
#include "zeb/font.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

using zeb::test::MemoryInput;
using zeb::test::MemoryOutput;

// Stands for the stated failure value in an operation's text, so no whole result may equal it; the
// test asserts this before any allocation fails.
constexpr const char* kFailed = "failed";

// What an image holds, enough to tell a whole one from any other.
std::string describe(IMAGE image)
{
    // The image belongs to this function from here on: it is destroyed once it is read, so a
    // reader's result can be passed straight in and must not be used afterwards. Null means that
    // the operation failed and there is nothing to destroy.
    if (image == nullptr)
        return kFailed;
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    std::string text = std::to_string(zebv_image_get_format(image)) + " " + std::to_string(width) +
                       "x" + std::to_string(height) + ":";
    for (short y = 0; y < height; ++y) {
        // The mask keeps the low 24 bits, so a difference in the top byte of a pixel does not
        // count as a different image.
        for (short x = 0; x < width; ++x)
            text += " " + std::to_string(zebv_image_get_pixel(image, x, y) & 0xFFFFFF);
    }
    zebv_image_destroy(image);
    return text;
}

// A small indexed image with three colours, in a BMP file's bytes; empty when it was not
// written whole.
std::string bmp_bytes()
{
    IMAGE image = zebv_image_create(IMAGE_FORMAT_INDEXED, 5, 3);
    if (image == nullptr)
        return {};
    zebv_image_set_ncolors(image, 3);
    zebv_image_set_clut(image, 2, COLOR_RED);
    const RECT band{1, 1, 2, 4};
    zebv_image_fill_rect(image, COLOR_RED, &band);
    MemoryOutput out;
    // A missing stream skips the writer, and the image is destroyed on either outcome. When the
    // writer reports failure, the bytes that had already reached the stream are dropped, so a
    // truncated file comes back as empty text.
    const bool written = out.stream() != nullptr && zebv_image_write_winbmp(image, out.stream());
    zebv_image_destroy(image);
    return written ? out.bytes() : std::string();
}

const std::string& bmp_file()
{
    // Made on the first call, which comes from the plain run that sets `whole`. The failing runs
    // after it find the bytes ready, so they walk the reader's allocations and not the writer's.
    static const std::string bytes = bmp_bytes();
    return bytes;
}

IMAGE read_bmp(const std::string& bytes)
{
    MemoryInput in(bytes);
    return in.stream() != nullptr ? zebv_image_read_bmp(in.stream()) : nullptr;
}

IMAGE read_xbm(const std::string& bytes)
{
    MemoryInput in(bytes);
    return in.stream() != nullptr ? zebv_image_read_xbm(in.stream()) : nullptr;
}

IMAGE read_xpm(const std::string& bytes)
{
    constexpr long kColorDisplay = 5;  // a colour display takes the c colours
    // Set before each read, so that the colours chosen do not depend on a display class left by
    // something else.
    zeb::test::set_display_class(kColorDisplay);
    MemoryInput in(bytes);
    return in.stream() != nullptr ? zebv_image_read_xpm(in.stream()) : nullptr;
}

// A width of 10 takes two bytes a row, so four bytes make the two rows. XBM keeps the leftmost
// pixel in the lowest bit: 0x01 sets column 0, and of 0xFE only the two lowest bits lie inside the
// width, which sets column 9.
const char* const kXbm =
    "#define a_width 10\n#define a_height 2\n"
    "static char a[] = {\n 0x01, 0xFE, 0x55, 0x02 };\n";

// The first string reads as 4 wide, 2 high, 3 colours and 1 character a pixel, so three colour
// lines and two rows of four characters must follow. Both ways of giving a colour, by number and
// by name, occur.
const char* const kXpm =
    "/* XPM */\nstatic char* a[] = {\n\"4 2 3 1\",\n\". c #000000\",\n"
    "\"r c #FF0000\",\n\"w c white\",\n\".rw.\",\n\"wwrr\"\n};\n";

std::string translated()
{
    using zeb::test::MapSource;
    // The two maps meet in the middle code: 'a' becomes 0x3B1 through the first and 0x3B1 becomes
    // 'A' through the second, so "abcab" comes out as "ABCAB".
    MapSource from(zeb::test::to_unicode_stream(1, {{'a', 0x3B1}, {'b', 0x3B2}, {'c', 'c'}}));
    MapSource to(zeb::test::from_unicode_stream(1, {{0x3B1, 'A'}, {0x3B2, 'B'}, {'c', 'C'}}));
    if (from.stream() == nullptr || to.stream() == nullptr)
        return kFailed;
    CODESET_MAP map = zebv_str_create_codeset_map(from.stream(), to.stream());
    if (map == nullptr)
        return kFailed;
    // Zeroed and larger than the 8 passed as its size, so the text is terminated even when the
    // call fills all the room it was given.
    char destination[16]{};
    const long written = zebv_str_translate_codeset(map, "abcab", destination, 8);
    zebv_str_destroy_codeset_map(map);
    return std::to_string(written) + " " + destination;
}

std::string font_round_trip()
{
    FONT font = zebv_font_create();
    if (font == nullptr)
        return kFailed;
    // The setters' outcome is not looked at here. A setting lost to a failed allocation shows in
    // the text read back, which is then neither the whole result nor kFailed, and the test reports
    // it.
    zebv_font_set_family(font, "helvetica");
    zebv_font_set_size(font, 14);
    zebv_font_set_style(font, 3);
    char text[256]{};
    const long length = zebv_font_serialize(font, text, sizeof text);
    zebv_font_destroy(font);
    FONT again = zebv_font_create();
    if (again == nullptr)
        return kFailed;
    // The text is parsed only when serializing gave a positive length.
    const bool read = length > 0 && zebv_font_deserialize(again, text) != 0;
    std::string result = kFailed;
    if (read) {
        const char* family = zebv_font_get_family(again);
        // A missing family after a successful read gets a text of its own, because it is a partial
        // result and must not pass for a clean failure.
        result = std::string(family != nullptr ? family : "(none)") + " " +
                 std::to_string(zebv_font_get_size(again)) + " " +
                 std::to_string(zebv_font_get_style(again));
    }
    zebv_font_destroy(again);
    return result;
}

struct Operation {
    const char* name;
    std::function<std::string()> run;  // the result as text, kFailed for the failure value
};

// GoogleTest finds this by argument-dependent lookup and prints the name; otherwise it would show
// the bytes of the struct.
void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

class FailingAllocations : public ::testing::TestWithParam<Operation> {};

TEST_P(FailingAllocations, GiveTheWholeResultOrTheFailureValue)
{
    zeb::test::install_failing_allocator();
    zeb::live::reserve(256);
    zeb::test::ErrorCapture errors;
    const Operation& operation = GetParam();
    // The reference comes from a run before the walk starts, which also gets one-time work such as
    // the static in bmp_file out of the way.
    const std::string whole = operation.run();
    ASSERT_NE(whole, kFailed);
    errors.clear();
    const long runs = zeb::test::for_each_failing_allocation([&] {
        const std::string result = operation.run();
        // A run in which nothing failed must repeat the reference exactly. One with a failure may
        // give the reference too, when the operation gets by without that block, or kFailed;
        // anything else is a partial result.
        if (!zeb::test::allocation_failed()) {
            EXPECT_EQ(result, whole) << "with nothing failing";
        } else if (result != whole) {
            EXPECT_EQ(result, kFailed) << "allocation " << zeb::test::allocations_requested();
        }
    });
    // A single run would be just the one in which nothing fails, so no failure would have been
    // tried.
    EXPECT_GT(runs, 1) << "the operation allocates nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Operations, FailingAllocations,
    ::testing::Values(Operation{"DuplicateText",
                                [] {
                                    char* copy = zebv_str_duplicate("zebra crossing");
                                    std::string result = copy != nullptr ? copy : kFailed;
                                    zebv_mem_free(copy);
                                    return result;
                                }},
                      Operation{"MatchPattern",
                                [] {
                                    // No match and failure both give zero, so the pair has to
                                    // match in the plain run: `?` takes the first P of "CPP", and
                                    // the rest fits only with case ignored.
                                    return zebv_str_match("Toolkit.CPP", "*.c?p", FALSE) != 0
                                               ? "matched"
                                               : kFailed;
                                }},
                      Operation{"TranslateCodeset", translated},
                      Operation{"FontRoundTrip", font_round_trip},
                      Operation{"CreateAndDuplicateImage",
                                [] {
                                    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 3, 2);
                                    if (image == nullptr)
                                        return std::string(kFailed);
                                    zebv_image_set_pixel(image, 1, 1, COLOR_RED);
                                    IMAGE copy = zebv_image_duplicate(image);
                                    // The original goes before the copy is read, so the copy has
                                    // to stand on pixels of its own.
                                    zebv_image_destroy(image);
                                    return describe(copy);
                                }},
                      Operation{"WriteBmp",
                                [] {
                                    // The file's bytes are themselves the result, so one byte that
                                    // differs or is missing counts as a partial file.
                                    const std::string bytes = bmp_bytes();
                                    return bytes.empty() ? std::string(kFailed) : bytes;
                                }},
                      Operation{"ReadBmp", [] { return describe(read_bmp(bmp_file())); }},
                      Operation{"ReadXbm", [] { return describe(read_xbm(kXbm)); }},
                      Operation{"ReadXpm", [] { return describe(read_xpm(kXpm)); }}),
    [](const ::testing::TestParamInfo<Operation>& param) { return param.param.name; });

}  // namespace
