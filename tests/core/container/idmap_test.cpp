// The id map belongs to the process; every case below runs in a process of its own.
#include "zeb/idmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/debug_file.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "zeb/memory.h"

namespace {

constexpr MSG_ID kIdMapFailure = 0x00510000;
constexpr MSG_ID kTargetInUse = 0x00630000;
constexpr MSG_ID kBadValue = 0x01250001;

TEST(IdMap, GivesIdsInOrderAndKeepsThem)
{
    EXPECT_EQ(zebv_idmap_id("helvetica"), 1);
    EXPECT_EQ(zebv_idmap_id("times"), 2);
    EXPECT_EQ(zebv_idmap_id("helvetica"), 1);
    EXPECT_STREQ(zebv_idmap_name(1), "helvetica");
    EXPECT_STREQ(zebv_idmap_name(2), "times");
    EXPECT_EQ(zebv_idmap_name(0), nullptr);
    EXPECT_EQ(zebv_idmap_name(3), nullptr);
    EXPECT_EQ(zebv_idmap_name(40000), nullptr);
    EXPECT_EQ(zebv_idmap_id(""), 3);
    EXPECT_STREQ(zebv_idmap_name(3), "");
}

TEST(IdMap, NamesSharingABucketStayApart)
{
    // Only the last 32 characters reach the hash, so these two share a chain.
    const std::string tail(40, 'x');
    const unsigned short a = zebv_idmap_id(("a" + tail).c_str());
    const unsigned short b = zebv_idmap_id(("b" + tail).c_str());
    EXPECT_NE(a, b);
    EXPECT_EQ(zebv_idmap_id(("a" + tail).c_str()), a);
    EXPECT_EQ(zebv_idmap_id(("b" + tail).c_str()), b);
    EXPECT_EQ(zebv_idmap_name(b), "b" + tail);
}

TEST(IdMap, NewNamesPassOverChosenIds)
{
    zeb::test::ErrorCapture errors;
    zebv_idmap_add(2, "x");
    EXPECT_EQ(zebv_idmap_id("first"), 1);
    EXPECT_EQ(zebv_idmap_id("second"), 3);
    EXPECT_EQ(zebv_idmap_id("x"), 2);
    zebv_idmap_add(700, "far");
    EXPECT_STREQ(zebv_idmap_name(700), "far");
    EXPECT_EQ(zebv_idmap_id("far"), 700);
    EXPECT_EQ(zebv_idmap_id("third"), 4);
    EXPECT_TRUE(errors.seen().empty());
}

TEST(IdMap, BindingAnIdTwice)
{
    zeb::test::DebugFile debug;
    zeb::test::ErrorCapture errors;
    zebv_idmap_add(5, "courier");

    zebv_idmap_add(5, "courier");
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_EQ(debug.lines(),
              (std::vector<std::string>{"Warning.  Defined string courier and id 5 twice.", ""}));

    zebv_idmap_add(5, "symbol");
    ASSERT_EQ(errors.seen().size(), 1u);
    EXPECT_EQ(errors.seen()[0].id, kTargetInUse);
    EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
    EXPECT_STREQ(zebv_idmap_name(5), "courier");
    EXPECT_EQ(zebv_idmap_id("symbol"), 1);
}

TEST(IdMap, BindingANameTwiceKeepsTheFirstIdForTheName)
{
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebv_idmap_id("fixed"), 1);
    zebv_idmap_add(9, "fixed");
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kTargetInUse});
    EXPECT_STREQ(zebv_idmap_name(9), "fixed");
    EXPECT_EQ(zebv_idmap_id("fixed"), 1);
}

TEST(IdMap, RefusesIdZeroAndNullNames)
{
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebv_idmap_id(nullptr), 0);
    zebv_idmap_add(0, "zero");
    zebv_idmap_add(4, nullptr);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kBadValue, kBadValue, kBadValue}));
    EXPECT_EQ(zebv_idmap_name(4), nullptr);
    EXPECT_EQ(zebv_idmap_id("zero"), 1);
}

TEST(IdMap, LongNamesGetEntries)
{
    std::vector<std::string> names;
    for (const std::size_t length : {4000, 4000, 4078, 4079, 100000, 4000, 3})
        names.push_back(std::string(length, static_cast<char>('a' + names.size())));
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(zebv_idmap_id(names[i].c_str()), i + 1) << names[i].size() << " characters";
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(zebv_idmap_name(static_cast<unsigned short>(i + 1)), names[i]);
}

TEST(IdMap, RunningOutOfIdsIsFatalAndNeverWraps)
{
    for (unsigned id = 1; id <= 65535; ++id)
        ASSERT_EQ(zebv_idmap_id(("n" + std::to_string(id)).c_str()), id);
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebv_idmap_id("one too many"), 0);
    EXPECT_EQ(zebv_idmap_id("still too many"), 0);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kIdMapFailure, kIdMapFailure}));
    EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
    EXPECT_EQ(zebv_idmap_id("n1"), 1);
    EXPECT_EQ(zebv_idmap_id("n65535"), 65535);
    EXPECT_STREQ(zebv_idmap_name(65535), "n65535");
}

// Every allocation of the map fails once, at binding, in a new page, a new pool, a grown pool
// table and a block of its own. A failure is fatal and gives 0; the next try succeeds, and no
// id is lost.
TEST(IdMapMemory, EveryFailedAllocationIsFatal)
{
    zeb::test::install_failing_allocator();
    zeb::test::ErrorCapture errors;
    const long baseline = zeb::test::blocks_in_use();
    std::vector<std::string> names;
    names.reserve(30);

    for (int i = 0; i < 30; ++i)
        names.push_back(std::string(i % 3 == 0 ? 10 : 4000, static_cast<char>('A' + i)));
    names.push_back(std::string(6000, 'z'));
    names.push_back("last");

    unsigned short expected = 1;
    for (const std::string& name : names) {
        for (long n = 1;; ++n) {
            errors.clear();
            zeb::test::fail_allocation(n);
            const unsigned short id = zebv_idmap_id(name.c_str());
            const bool failed = zeb::test::allocation_failed();
            zeb::test::fail_allocation(0);
            if (!failed) {
                EXPECT_EQ(id, expected) << name.size() << " characters";
                EXPECT_TRUE(errors.seen().empty());
                break;
            }
            EXPECT_EQ(id, 0);
            ASSERT_EQ(errors.ids(), std::vector<MSG_ID>{kIdMapFailure});
            EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
        }
        ++expected;
    }
    for (long n = 1;; ++n) {
        errors.clear();
        zeb::test::fail_allocation(n);
        zebv_idmap_add(1000, "chosen");
        const bool failed = zeb::test::allocation_failed();
        zeb::test::fail_allocation(0);
        if (!failed)
            break;
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kIdMapFailure});
        EXPECT_EQ(zebv_idmap_name(1000), nullptr);
    }
    EXPECT_STREQ(zebv_idmap_name(1000), "chosen");
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(zebv_idmap_id(names[i].c_str()), i + 1);

    zebv_static_destroy();
    EXPECT_EQ(zeb::test::blocks_in_use(), baseline);
}

}  // namespace
