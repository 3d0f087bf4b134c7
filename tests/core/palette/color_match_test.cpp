// Nearest colours: of a colour table, of one table mapped onto another, through an inverse
// table, and of a palette; and the two fixed colour sets.
#include "core/palette/color_match.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/palette/cube_colors.h"
#include "core/palette/palette.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "zeb/palette.h"

namespace {

using zeb::test::ErrorCapture;

constexpr MSG_ID kTooManyColors = 0x01250005;

std::vector<COLOR> cube_colors(int n)
{
    std::vector<COLOR> colors(300, 0);
    colors.resize(static_cast<std::size_t>(zebv_palet_get_cube_colors(colors.data(), n)));
    return colors;
}

TEST(CubeColors, SixteenOrFewerComeFromTheSmallSetMoreFromTheLarge)
{
    EXPECT_EQ(cube_colors(8), std::vector<COLOR>(zeb::kCube16.begin(), zeb::kCube16.begin() + 8));
    EXPECT_EQ(cube_colors(16), std::vector<COLOR>(zeb::kCube16.begin(), zeb::kCube16.end()));
    EXPECT_EQ(cube_colors(17),
              std::vector<COLOR>(zeb::kCube256.begin(), zeb::kCube256.begin() + 17));
    EXPECT_EQ(cube_colors(300), std::vector<COLOR>(zeb::kCube256.begin(), zeb::kCube256.end()));
    EXPECT_TRUE(cube_colors(0).empty());

    EXPECT_EQ(zeb::kCube16[5], 0xFBF205U);
    EXPECT_EQ(zeb::kCube16[15], 0x907039U);
    // The large set is kept as images index it, repeats and all.
    EXPECT_EQ(zeb::kCube256[8], 0x000011U);
    EXPECT_EQ(zeb::kCube256[44], zeb::kCube256[56]);
    for (int first : {68, 80, 92})
        EXPECT_EQ(zeb::kCube256[static_cast<std::size_t>(first)], 0x00AA00U) << first;
    EXPECT_EQ(zeb::kCube256[212], zeb::kCube256[236]);
    EXPECT_EQ(zeb::kCube256[255], 0x336600U);
}

TEST(ColorToPix8, FirstOfTheNearestUsableEntries)
{
    const std::vector<COLOR> table = {0x000000, 0x101010, 0x070707 | COLOR_UNUSED, 0x303030};
    struct Case {
        COLOR color;
        int index;
    };
    for (const Case& c : {Case{0x080808, 0},  // as near to 0 as to 1: the first wins
                          Case{0x070707, 0},  // the unusable exact entry is passed over
                          Case{0x2F2F2F, 3}, Case{COLOR_WHITE, 3}})
        EXPECT_EQ(zeb::zebvi_color_to_pix8(c.color, table.data(), 4), c.index) << c.color;

    const COLOR unusable[] = {0x000000 | COLOR_UNUSED, 0xFFFFFF | COLOR_UNUSED};
    EXPECT_EQ(zeb::zebvi_color_to_pix8(0xFFFFFF, unusable, 2), 0);
    EXPECT_EQ(zeb::zebvi_color_to_pix8(0xFFFFFF, nullptr, 0), 0);
}

std::vector<unsigned char> map_clut(const std::vector<COLOR>& source,
                                    const std::vector<COLOR>& destination)
{
    std::vector<unsigned char> map(256, 0xEE);
    zeb::zebvi_map_clut(source.data(), static_cast<int>(source.size()), destination.data(),
                        static_cast<int>(destination.size()), map.data());
    return map;
}

TEST(MapClut, NearestDestinationWithTheLastOfEqualOnes)
{
    const std::vector<COLOR> destination = {0x000000, 0x101010, 0xFF0000, 0xFF0000};
    std::vector<unsigned char> map = map_clut({0x080808, 0xF00000, 0x111111}, destination);
    EXPECT_EQ(map[0], 1);  // halfway between 0 and 1
    EXPECT_EQ(map[1], 3);  // two equal reds
    EXPECT_EQ(map[2], 1);

    // Asked again, the answer is the same; an unusable source entry, and every entry beyond
    // the count, keeps the index of the mapping before.
    EXPECT_EQ(map_clut({0x080808, 0xF00000, 0x111111}, destination), map);
    map = map_clut({0x000000 | COLOR_UNUSED, 0x000000}, destination);
    EXPECT_EQ(map[0], 1);
    EXPECT_EQ(map[1], 0);
    EXPECT_EQ(map[2], 1);
}

TEST(MapClut, TableOntoItselfIsTheIdentity)
{
    // Repeated colours would map onto their last copy by distance alone.
    const std::vector<COLOR> table = {0x336600, 0x00AA00, 0x00AA00, 0x00AA00 | COLOR_UNUSED};
    const std::vector<unsigned char> map = map_clut(table, table);
    EXPECT_EQ(std::vector<unsigned char>(map.begin(), map.begin() + 4),
              (std::vector<unsigned char>{0, 1, 2, 3}));
}

// An inverse table that the test releases.
struct Itable {
    explicit Itable(const std::vector<COLOR>& table)
        : handle(zeb::zebvi_compute_color_itable(table.data(), static_cast<int>(table.size())))
    {
    }
    ~Itable() { zeb::zebvi_free_color_itable(handle); }
    Itable(const Itable&) = delete;
    Itable& operator=(const Itable&) = delete;
    int operator()(COLOR color) const { return zeb::zebvi_color_to_pix8_itable(color, handle); }
    zeb::ColorItable* handle;
};

TEST(InverseTable, EveryColourOfTheTableIsAnsweredExactly)
{
    // Twelve greys inside one cell: its centre chooses one of them, and 0x141414 is nearer to
    // every other centre, so eleven become candidates, more than one step of a list holds.
    std::vector<COLOR> table;
    for (COLOR level = 0; level < 12; ++level)
        table.push_back(level * 0x010101);
    for (COLOR c : {0x141414UL, 0xFFFFFFUL, 0x808080UL, 0xFF0000UL, 0x00FF00UL, 0x123456UL})
        table.push_back(c);
    const Itable itable(table);
    ASSERT_NE(itable.handle, nullptr);
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(itable(table[i]), static_cast<int>(i)) << std::hex << table[i];
}

TEST(InverseTable, CellWithCandidatesAnswersTheNearestOfThem)
{
    // Every cell centre is nearer to 0x0F0F0F, so black is only a candidate of cell 0.
    const Itable itable({0x000000, 0x0F0F0F});
    EXPECT_EQ(itable(0x040404), 0);
    EXPECT_EQ(itable(0x0C0C0C), 1);
    EXPECT_EQ(itable(0x000000), 0);
    EXPECT_EQ(itable(0x202020), 1);
    // The same colour again comes from the remembered answer.
    EXPECT_EQ(itable(0x202020), 1);
}

TEST(InverseTable, LastOfEqualEntriesWhereTheDirectSearchTakesTheFirst)
{
    const std::vector<COLOR> table = {0x808080, 0x808080};
    const Itable itable(table);
    EXPECT_EQ(itable(0x202020), 1);
    EXPECT_EQ(zeb::zebvi_color_to_pix8(0x202020, table.data(), 2), 0);
}

TEST(InverseTable, HandlesShareATableAndKeepAReplacedOneAlive)
{
    const std::vector<COLOR> first = {0x000000, 0xFFFFFF};
    auto* a = zeb::zebvi_compute_color_itable(first.data(), 2);
    auto* b = zeb::zebvi_compute_color_itable(first.data(), 2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    zeb::zebvi_free_color_itable(a);
    EXPECT_EQ(zeb::zebvi_color_to_pix8_itable(0xEEEEEE, b), 1);

    // Another table replaces the current one; the handle still answers from its own.
    const std::vector<COLOR> second = {0xFFFFFF, 0x000000};
    auto* c = zeb::zebvi_compute_color_itable(second.data(), 2);
    EXPECT_EQ(zeb::zebvi_color_to_pix8_itable(0xEEEEEE, b), 1);
    EXPECT_EQ(zeb::zebvi_color_to_pix8_itable(0xEEEEEE, c), 0);
    zeb::zebvi_free_color_itable(b);
    zeb::zebvi_free_color_itable(c);
    zeb::zebvi_free_color_itable(nullptr);
}

TEST(InverseTable, TooManyColoursIsFatal)
{
    const std::vector<COLOR> table(257, 0);
    const ErrorCapture capture;
    EXPECT_EQ(zeb::zebvi_compute_color_itable(table.data(), 257), nullptr);
    ASSERT_EQ(capture.seen().size(), 1U);
    EXPECT_EQ(capture.seen()[0].id, kTooManyColors);
    EXPECT_EQ(capture.seen()[0].severity, SEV_FATAL);
}

TEST(InverseTable, TableThatCannotBeCompletedGivesNoHandle)
{
    zeb::test::install_failing_allocator();
    // Black and the greys up to 0x0B are candidates of one cell, which needs lists.
    std::vector<COLOR> table;
    for (COLOR level = 0; level < 12; ++level)
        table.push_back(level * 0x010101);
    for (long n = 1;; ++n) {
        table.push_back(0xFFFFFF - static_cast<COLOR>(n));  // a table never built before
        zeb::test::fail_allocation(n);
        zeb::ColorItable* handle =
            zeb::zebvi_compute_color_itable(table.data(), static_cast<int>(table.size()));
        if (!zeb::test::allocation_failed()) {
            ASSERT_NE(handle, nullptr);
            EXPECT_EQ(zeb::zebvi_color_to_pix8_itable(0x050505, handle), 5);
            zeb::zebvi_free_color_itable(handle);
            break;
        }
        EXPECT_EQ(handle, nullptr) << n;
    }
    zeb::test::fail_allocation(0);
}

TEST(FindRgbPos, FirstExactElseFirstNearest)
{
    zeb::PaletteRecord record{};
    record.magic = zeb::kPaletteMagic;
    const PALETTE palette = zeb::palette_handle(&record);
    ASSERT_TRUE(zeb::live::add(&record, zeb::live::Kind::palette));

    int distance = 77;
    EXPECT_EQ(zebv_palet_find_rgb_pos(palette, 0x123456, &distance), -1);
    EXPECT_EQ(distance, 77);

    const COLOR colors[] = {0x000000, 0x202020, 0x101010, 0x202020};
    std::copy(std::begin(colors), std::end(colors), record.colors);
    record.count = 4;
    struct Case {
        COLOR color;
        int index;
        int distance;
    };
    for (const Case& c : {Case{0x202020, 1, 0}, Case{COLOR_BLACK, 0, 0}, Case{0x181818, 1, 8},
                          Case{0x1C1C1C, 1, 4}, Case{0x101012, 2, 2}}) {
        EXPECT_EQ(zebv_palet_find_rgb_pos(palette, c.color, &distance), c.index) << c.color;
        EXPECT_EQ(distance, c.distance) << c.color;
    }
    zeb::live::remove(&record);
    EXPECT_EQ(zebv_palet_find_rgb_pos(palette, 0, nullptr), -1);
}

}  // namespace
