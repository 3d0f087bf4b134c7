/*
 * Checks a hash table of chained buckets that stores pointers to the caller's items and is given
 * its hash and compare functions at creation. The fixture's seven buckets and chosen keys force
 * collisions, while the tags show which of several items was returned and in what order a walk met
 * them. record_tag() writes to one shared vector, so it has to be cleared before each walk. The
 * last test repeats a build and a rehash with allocations failing.
 */
#include "zeb/hash.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/failing_allocator.h"

namespace {

// Items hash by key, so that keys 7 apart share a bucket of a seven-bucket table; the tag tells
// items of equal keys apart.
struct Item {
    long key;
    int tag;
};

long by_key(const void* item)
{
    return static_cast<const Item*>(item)->key;
}

// Zero means equal. The tag is ignored, so two items with the same key count as equal.
int same_key(const void* a, const void* b)
{
    return static_cast<const Item*>(a)->key != static_cast<const Item*>(b)->key;
}

std::vector<int> tags;

BOOLEAN record_tag(void* item)
{
    tags.push_back(static_cast<Item*>(item)->tag);
    // Tag 99 ends the walk, so a test that calls walk() must not have such an item in the table.
    return static_cast<Item*>(item)->tag != 99;
}

struct SevenBuckets : ::testing::Test {
    void SetUp() override
    {
        table = zebv_hash_create(7, by_key, same_key);
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override { zebv_hash_destroy(table); }

    std::vector<int> walk() const
    {
        tags.clear();
        EXPECT_EQ(zebv_hash_apply(table, record_tag), TRUE);
        return tags;
    }

    hash_table* table = nullptr;
    // Keys 1, 8 and 15 all leave 1 when divided by 7 and share bucket 1, while 3 has bucket 3 to
    // itself.
    Item one{1, 10}, eight{8, 20}, fifteen{15, 30}, another_eight{8, 21}, three{3, 40};
};

TEST_F(SevenBuckets, FetchesTheFirstEqualItemOfTheBucket)
{
    for (Item* item : {&one, &eight, &fifteen, &another_eight, &three})
        ASSERT_EQ(zebv_hash_insert(table, item), TRUE);
    EXPECT_EQ(zebv_hash_get_bucket_count(table, 1), 4);
    EXPECT_EQ(zebv_hash_get_bucket_count(table, 3), 1);
    EXPECT_EQ(zebv_hash_get_bucket_count(table, 0), 0);

    // A probe needs only the key. What comes back is the stored item, not the probe.
    const Item key{8, 0};
    EXPECT_EQ(zebv_hash_fetch(table, &key), &eight);
    EXPECT_EQ(zebv_hash_delete(table, &key), &eight);
    EXPECT_EQ(zebv_hash_fetch(table, &key), &another_eight);
    EXPECT_EQ(zebv_hash_get_bucket_count(table, 1), 3);
    // Only the first item of key 8 left the chain, and the others keep their order of insertion.
    EXPECT_EQ(walk(), (std::vector<int>{10, 30, 21, 40}));
}

TEST_F(SevenBuckets, MissesChangeNothing)
{
    zebv_hash_insert(table, &one);
    zebv_hash_insert(table, &fifteen);
    const Item absent{22, 0};  // same bucket, no equal item
    // A negative hash names no bucket, so fetch and delete miss and insert refuses the item.
    const Item negative{-1, 0};
    EXPECT_EQ(zebv_hash_fetch(table, &absent), nullptr);
    EXPECT_EQ(zebv_hash_delete(table, &absent), nullptr);
    EXPECT_EQ(zebv_hash_fetch(table, &negative), nullptr);
    EXPECT_EQ(zebv_hash_delete(table, &negative), nullptr);
    Item refused{-5, 50};
    EXPECT_EQ(zebv_hash_insert(table, &refused), FALSE);
    EXPECT_EQ(zebv_hash_get_bucket_count(table, 1), 2);
    EXPECT_EQ(walk(), (std::vector<int>{10, 30}));
}

TEST_F(SevenBuckets, ApplyGoesBucketByBucketAndStopsAtFalse)
{
    Item stop{2, 99};
    for (Item* item : {&three, &fifteen, &stop, &one})
        zebv_hash_insert(table, item);
    tags.clear();
    EXPECT_EQ(zebv_hash_apply(table, record_tag), FALSE);
    // Bucket 1 comes first and holds 15 before 1, as inserted. The stop item in bucket 2 ends the
    // walk, so key 3 in bucket 3 is not reached although it went in first.
    EXPECT_EQ(tags, (std::vector<int>{30, 10, 99}));
}

TEST_F(SevenBuckets, BucketCountOutsideTheTableIsZero)
{
    zebv_hash_insert(table, &one);
    // Valid buckets are 0 to 6, so -1 and 7 lie just outside at either end.
    EXPECT_EQ(zebv_hash_get_bucket_count(table, -1), 0);
    EXPECT_EQ(zebv_hash_get_bucket_count(table, 7), 0);
    EXPECT_EQ(zebv_hash_get_bucket_count(nullptr, 1), 0);
}

TEST_F(SevenBuckets, RehashCopiesIntoANewTable)
{
    for (Item* item : {&one, &eight, &fifteen, &three})
        zebv_hash_insert(table, item);
    hash_table* wider = zebv_hash_rehash(table, 4);
    ASSERT_NE(wider, nullptr);
    EXPECT_EQ(wider->hash, table->hash);
    EXPECT_EQ(wider->compare, table->compare);
    // Bucket by bucket from the old table: 1, 8, 15, then 3.
    const long expected[] = {1, 1, 0, 2};  // 8 | 1 | - | 15, 3
    for (long i = 0; i < 4; ++i)
        EXPECT_EQ(zebv_hash_get_bucket_count(wider, i), expected[i]) << "bucket " << i;
    tags.clear();
    zebv_hash_apply(wider, record_tag);
    EXPECT_EQ(tags, (std::vector<int>{20, 10, 30, 40}));
    // The old table keeps its own nodes and order. Both tables point to the same items, and each
    // has to be destroyed.
    EXPECT_EQ(walk(), (std::vector<int>{10, 20, 30, 40}));
    zebv_hash_destroy(wider);
}

TEST(Hash, CreateRefusesWhatCannotWork)
{
    EXPECT_EQ(zebv_hash_create(0, by_key, same_key), nullptr);
    EXPECT_EQ(zebv_hash_create(-3, by_key, same_key), nullptr);
    EXPECT_EQ(zebv_hash_create(7, nullptr, same_key), nullptr);
    EXPECT_EQ(zebv_hash_create(7, by_key, nullptr), nullptr);
    // This is the largest long, a bucket count whose array could not be allocated.
    EXPECT_EQ(zebv_hash_create(~0UL >> 1, by_key, same_key), nullptr);
    zebv_hash_destroy(nullptr);
}

TEST(HashMemory, FailedAllocationsReturnTheFailureValue)
{
    zeb::test::install_failing_allocator();
    // In five buckets the keys form chains of three and two; in three buckets they spread as two,
    // one and two.
    Item items[5] = {{0, 0}, {5, 1}, {10, 2}, {3, 3}, {8, 4}};
    const long runs = zeb::test::for_each_failing_allocation([&] {
        hash_table* table = zebv_hash_create(5, by_key, same_key);
        if (table == nullptr) {
            EXPECT_TRUE(zeb::test::allocation_failed());
            return;
        }
        long inserted = 0;
        for (Item& item : items)
            inserted += zebv_hash_insert(table, &item);
        hash_table* copy = zebv_hash_rehash(table, 3);
        const bool complete = inserted == 5 && copy != nullptr;
        EXPECT_EQ(complete, !zeb::test::allocation_failed());
        long copied = 0;
        for (long i = 0; copy != nullptr && i < 3; ++i)
            copied += zebv_hash_get_bucket_count(copy, i);
        // A rehash is all or nothing: a copy holds each item that went into the source, even when
        // an earlier insertion had failed.
        EXPECT_EQ(copied, copy != nullptr ? inserted : 0);
        zebv_hash_destroy(copy);
        zebv_hash_destroy(table);
    });
    // Each table takes 2 + 5 allocations, so 14 runs fail at one of them and a further run
    // succeeds.
    EXPECT_GT(runs, 14) << "two tables of two blocks and five nodes each";
}

}  // namespace
