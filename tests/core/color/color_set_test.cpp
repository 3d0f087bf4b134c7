/*
 * Checks a colour set that is edited through arrays of component and colour pairs, each array
 * closed by a zero pair. The tests that edit a set start from empty_set(), apply changes, and
 * compare the returned mask of changed components with the array, its capacity and the mask of
 * present components. The last two tests convert between masks and pair arrays without a set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/failing_allocator.h"
#include "zeb/color.h"
#include "zeb/memory.h"

namespace {

constexpr long kFore = 0x1;
constexpr long kBack = 0x2;
constexpr long kFrame = 0x4;
constexpr long kText = 0x8;
constexpr long kDisallowed = 0x100;

std::vector<long> components(const COLOR_SET& set)
{
    std::vector<long> result;
    result.reserve(set.count);

    for (int i = 0; i < set.count; ++i)
        result.push_back(set.pairs[i].component);
    return result;
}

// The pairs end with a zero pair, and the mask names exactly the components present.
void expect_sound(const COLOR_SET& set)
{
    // A set without an array has no closing pair to read, so only its mask can be checked.
    if (set.count == 0 && set.pairs == nullptr) {
        EXPECT_EQ(set.present, 0);
        return;
    }
    // Strictly less, because the slot after the last pair must exist for the closing pair. The
    // assertion leaves the function, so the reads below cannot run past the array.
    ASSERT_LT(set.count, set.capacity);
    EXPECT_EQ(set.pairs[set.count].component, 0);
    EXPECT_EQ(set.pairs[set.count].color, 0u);
    EXPECT_EQ(zebv_color_convert_types_to_mask(set.pairs), set.present);
}

COLOR_SET empty_set()
{
    COLOR_SET set{};
    // kDisallowed is left out so that a test can offer a component the set has to refuse.
    set.allowed = kFore | kBack | kFrame | kText;
    return set;
}

TEST(ColorSet, GrowsByDoublingAndKeepsRoomForTheEnd)
{
    COLOR_SET set = empty_set();
    // Capacity counts the closing pair too: one pair needs 2 slots, two need 3 and get 4, three
    // fill those 4, and four need 5 and get 8.
    const struct {
        long component;
        short capacity;
    } steps[] = {{kFore, 2}, {kBack, 4}, {kFrame, 4}, {kText, 8}};
    for (const auto& step : steps) {
        const COLOR_PAIR add[] = {{step.component, COLOR_RED}, {0, 0}};
        EXPECT_EQ(zebv_color_modify_set(&set, add, FALSE), step.component);
        EXPECT_EQ(set.capacity, step.capacity);
        expect_sound(set);
    }
    EXPECT_EQ(components(set), (std::vector<long>{kFore, kBack, kFrame, kText}));
    zebv_color_modify_set(&set, nullptr, FALSE);
}

TEST(ColorSet, ReplacesRemovesAndReportsOnlyWhatChanged)
{
    COLOR_SET set = empty_set();
    const COLOR_PAIR three[] = {
        {kFore, COLOR_RED}, {kBack, COLOR_GREEN}, {kFrame, COLOR_BLUE}, {0, 0}};
    EXPECT_EQ(zebv_color_modify_set(&set, three, FALSE), kFore | kBack | kFrame);

    // The steps run in order on one set, so each starts from what the step before left. The
    // changed mask holds only components whose colour or presence really altered, and after lists
    // the pairs in array order.
    struct Step {
        const char* what;
        std::vector<COLOR_PAIR> pairs;
        BOOLEAN remove;
        long changed;
        std::vector<long> after;
    };
    const Step steps[] = {
        {"same colours",
         {{kFore, COLOR_RED}, {kBack, COLOR_GREEN}, {0, 0}},
         FALSE,
         0,
         {kFore, kBack, kFrame}},
        {"one new colour",
         {{kFore, COLOR_RED}, {kBack, COLOR_WHITE}, {0, 0}},
         FALSE,
         kBack,
         {kFore, kBack, kFrame}},
        {"not allowed", {{kDisallowed, COLOR_RED}, {0, 0}}, FALSE, 0, {kFore, kBack, kFrame}},
        {"not one component",
         {{kText | kFore, COLOR_RED}, {0, 0}},
         FALSE,
         0,
         {kFore, kBack, kFrame}},
        {"remove an absent one", {{kText, 0}, {0, 0}}, TRUE, 0, {kFore, kBack, kFrame}},
        {"remove the first: the last moves in", {{kFore, 0}, {0, 0}}, TRUE, kFore, {kFrame, kBack}},
        {"remove the rest",
         {{kBack, 0}, {kFrame, 0}, {kDisallowed, 0}, {0, 0}},
         TRUE,
         kBack | kFrame,
         {}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(zebv_color_modify_set(&set, step.pairs.data(), step.remove), step.changed)
            << step.what;
        EXPECT_EQ(components(set), step.after) << step.what;
        expect_sound(set);
    }
    // Removing every pair by name keeps the array: the capacity stays 4 and the closing pair now
    // sits in slot 0. Null pairs, in the next line of clean-up, drop the array itself.
    EXPECT_EQ(set.count, 0);
    EXPECT_EQ(set.pairs[0].component, 0);
    EXPECT_EQ(set.capacity, 4);
    zebv_color_modify_set(&set, nullptr, FALSE);
}

TEST(ColorSet, NullPairsEmptyTheSet)
{
    COLOR_SET set = empty_set();
    const COLOR_PAIR two[] = {{kText, COLOR_RED}, {kBack, COLOR_GREEN}, {0, 0}};
    zebv_color_modify_set(&set, two, FALSE);
    // Emptying reports each component that was present, and leaves the allowed mask as it was so
    // that the set can be filled again.
    EXPECT_EQ(zebv_color_modify_set(&set, nullptr, FALSE), kText | kBack);
    EXPECT_EQ(set.pairs, nullptr);
    EXPECT_EQ(set.count, 0);
    EXPECT_EQ(set.capacity, 0);
    EXPECT_EQ(set.present, 0);
    EXPECT_EQ(set.allowed, kFore | kBack | kFrame | kText);
    EXPECT_EQ(zebv_color_modify_set(nullptr, two, FALSE), 0);
}

TEST(ColorSet, SetThatCannotGrowIsEmptied)
{
    zeb::test::install_failing_allocator();
    COLOR_SET set = empty_set();
    const COLOR_PAIR one[] = {{kFore, COLOR_RED}, {0, 0}};
    zebv_color_modify_set(&set, one, FALSE);

    // The first add fits, the second needs the array to grow.
    const COLOR_PAIR more[] = {{kFore, COLOR_BLUE}, {kBack, COLOR_GREEN}, {0, 0}};
    // One pair and its closing pair fill a capacity of 2, so adding kBack must allocate. By then
    // kFore has been recoloured, which is why its bit is returned although the set ends up empty.
    zeb::test::fail_allocation(1);
    EXPECT_EQ(zebv_color_modify_set(&set, more, FALSE), kFore);
    zeb::test::fail_allocation(0);
    EXPECT_EQ(set.pairs, nullptr);
    EXPECT_EQ(set.count, 0);
    EXPECT_EQ(set.capacity, 0);
    EXPECT_EQ(set.present, 0);
    EXPECT_EQ(zeb::test::blocks_in_use(), 0);
}

TEST(ColorSet, MasksAndPairArraysConvert)
{
    // Bit 63 makes the mask negative, so a conversion that took only positive values would lose
    // components. It needs a long of 64 bits.
    const long mask = kFore | kText | 0x400 | static_cast<long>(1UL << 63);
    COLOR_PAIR* pairs = zebv_color_convert_mask_to_types(mask);
    ASSERT_NE(pairs, nullptr);
    // Pairs come lowest bit first, and the final 0 is the closing pair.
    const long expected[] = {kFore, kText, 0x400, static_cast<long>(1UL << 63), 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pairs[i].component, expected[i]) << i;
        EXPECT_EQ(pairs[i].color, 0u) << i;
    }
    EXPECT_EQ(zebv_color_convert_types_to_mask(pairs), mask);
    // The converted array belongs to the caller, who has to free it.
    zebv_mem_free(pairs);

    EXPECT_EQ(zebv_color_convert_mask_to_types(0), nullptr);
    EXPECT_EQ(zebv_color_convert_types_to_mask(nullptr), 0);
}

TEST(ColorSet, MaskConversionFailsCleanly)
{
    zeb::test::install_failing_allocator();
    zeb::test::fail_allocation(1);
    // A zero mask gives null as well, so null means failure only when the mask was not zero.
    EXPECT_EQ(zebv_color_convert_mask_to_types(kFore | kBack), nullptr);
    zeb::test::fail_allocation(0);
    EXPECT_EQ(zeb::test::blocks_in_use(), 0);
}

}  // namespace
