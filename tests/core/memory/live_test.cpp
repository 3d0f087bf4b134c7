/*
 * Checks the set of live records, in which an address is held together with one kind. The first
 * case follows a single address through add, lookup and removal, with another address and another
 * kind as controls. The second fills the set with thousands of addresses, removes two thirds of
 * them in two passes and compares each answer with what should remain. Both work on the same set,
 * so what one call adds is there for the next.
 */
#include "core/memory/live.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <vector>

namespace {

using zeb::live::Kind;

TEST(LiveSet, AnswersByAddressAndKind)
{
    int a = 0;
    int b = 0;
    EXPECT_FALSE(zeb::live::contains(&a, Kind::slist));
    ASSERT_TRUE(zeb::live::add(&a, Kind::slist));
    EXPECT_TRUE(zeb::live::contains(&a, Kind::slist));
    EXPECT_FALSE(zeb::live::contains(&a, Kind::window));
    EXPECT_FALSE(zeb::live::contains(&b, Kind::slist));
    EXPECT_FALSE(zeb::live::contains(nullptr, Kind::slist));
    zeb::live::remove(&a);
    // b was never added; removing an unknown address has to be harmless.
    zeb::live::remove(&b);
    EXPECT_FALSE(zeb::live::contains(&a, Kind::slist));
}

// Records at scattered addresses, so that they collide in the table, leave out of order:
// every one still there is found, and none that left is.
TEST(LiveSet, KeepsFindingRecordsAsOthersLeave)
{
    static char block[1 << 20];
    constexpr std::size_t kCount = 5000;
    std::vector<std::size_t> offsets(sizeof block / 16);
    std::iota(offsets.begin(), offsets.end(), std::size_t{0});
    std::shuffle(offsets.begin(), offsets.end(), std::mt19937{7});
    // The block has 65536 slots of 16 bytes and offsets is a shuffled permutation of them, so two
    // different values of i never share an address.
    const auto record = [&](std::size_t i) { return &block[offsets[i] * 16]; };
    for (std::size_t i = 0; i < kCount; ++i)
        ASSERT_TRUE(zeb::live::add(record(i), Kind::treeview_node));
    for (std::size_t i = 0; i < kCount; i += 3)
        zeb::live::remove(record(i));
    // The forward pass removed 0, 3, 6 and so on; this one runs down from 4999 and removes the
    // indices that leave remainder 1. Only remainder 2 stays.
    for (std::size_t i = kCount; i-- > 0;) {
        if (i % 3 == 1)
            zeb::live::remove(record(i));
    }
    for (std::size_t i = 0; i < kCount; ++i)
        EXPECT_EQ(zeb::live::contains(record(i), Kind::treeview_node), i % 3 == 2) << i;
    // record(2) is still in the set as a treeview_node. Adding it again replaces its kind instead
    // of giving the address a second one.
    ASSERT_TRUE(zeb::live::add(record(2), Kind::image));
    EXPECT_TRUE(zeb::live::contains(record(2), Kind::image));
    EXPECT_FALSE(zeb::live::contains(record(2), Kind::treeview_node));
}

}  // namespace
