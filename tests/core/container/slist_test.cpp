#include "zeb/slist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/debug_file.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"

namespace {

constexpr MSG_ID kBadValue = 0x01250001;
constexpr MSG_ID kFailedToAllocateHeapMemory = 0x01510001;

using Entries = std::vector<std::pair<std::string, long>>;

// The texts and data in list order, walked with the public calls, after checking that the count
// and the element at each index agree with the walk.
Entries contents(SLIST list)
{
    Entries walked;
    for (SLIST_ELT* e = zebv_slist_get_first(list); e != nullptr;
         e = zebv_slist_get_next(list, e)) {
        long data = 0;
        walked.emplace_back(zebv_slist_get(list, e, &data), data);
        EXPECT_EQ(walked.back().second, data);
    }
    EXPECT_EQ(zebv_slist_count(list), static_cast<long>(walked.size()));
    for (std::size_t i = 0; i < walked.size(); ++i)
        EXPECT_EQ(zebv_slist_get_elt(list, static_cast<long>(i), nullptr), walked[i].first);
    return walked;
}

std::vector<std::string> texts(SLIST list)
{
    std::vector<std::string> result;
    for (auto& [text, data] : contents(list))
        result.push_back(text);
    return result;
}

SLIST make(std::initializer_list<const char*> items)
{
    SLIST list = zebv_slist_create();
    long data = 0;
    for (const char* text : items)
        EXPECT_EQ(zebv_slist_add_at_pos(list, -1, text, data++), TRUE);
    return list;
}

const char* as_source(SLIST list)
{
    return reinterpret_cast<const char*>(list);
}

TEST(SList, NewListIsEmptyAndValid)
{
    SLIST list = zebv_slist_create();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->marker, SLIST_MARKER);
    EXPECT_EQ(list->first, nullptr);
    EXPECT_EQ(zebv_slist_is_valid(list), TRUE);
    EXPECT_EQ(zebv_slist_count(list), 0);
    EXPECT_EQ(zebv_slist_get_first(list), nullptr);
    zebv_slist_destroy(list);
    zebv_slist_destroy(nullptr);
    EXPECT_EQ(zebv_slist_count(nullptr), 0);
}

// A text that begins with the marker byte, a destroyed list and a header copied to other memory
// are no lists; asking must not read through them.
TEST(SList, OnlyLiveListsAreValid)
{
    zeb::test::ErrorCapture errors;
    const char latin1[] = "\xFFtre";
    SLIST list = make({"a"});
    SLIST destroyed = zebv_slist_create();
    zebv_slist_destroy(destroyed);
    SLIST_HEADER copy = *list;

    for (const void* p : {static_cast<const void*>(latin1), static_cast<const void*>(destroyed),
                          static_cast<const void*>(&copy), static_cast<const void*>(nullptr)}) {
        EXPECT_EQ(zebv_slist_is_valid(p), FALSE);
        EXPECT_EQ(zebv_slist_add_at_pos(static_cast<SLIST>(const_cast<void*>(p)), 0, "x", 0),
                  FALSE);
        EXPECT_EQ(zebv_slist_add_at_elt(static_cast<SLIST>(const_cast<void*>(p)), nullptr, "x", 0),
                  FALSE);
    }
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(8, kBadValue));

    errors.clear();
    EXPECT_EQ(zebv_slist_add_at_pos(list, 0, latin1, 7), TRUE);
    EXPECT_EQ(zebv_slist_add_at_elt(list, nullptr, latin1, 8), TRUE);
    EXPECT_EQ(contents(list), (Entries{{latin1, 7}, {"a", 0}, {latin1, 8}}));
    EXPECT_TRUE(errors.seen().empty());
    zebv_slist_destroy(list);
}

TEST(SList, AddsAtAPosition)
{
    struct Case {
        long position;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, {"new", "a", "b", "c"}}, {1, {"a", "new", "b", "c"}}, {2, {"a", "b", "new", "c"}},
        {3, {"a", "b", "c", "new"}}, {9, {"a", "b", "c", "new"}}, {-1, {"a", "b", "c", "new"}},
    };
    for (const Case& c : cases) {
        SLIST list = make({"a", "b", "c"});
        EXPECT_EQ(zebv_slist_add_at_pos(list, c.position, "new", 42), TRUE);
        EXPECT_EQ(texts(list), c.expected) << "position " << c.position;
        zebv_slist_destroy(list);
    }
}

TEST(SList, AddsAfterAnElement)
{
    zeb::test::ErrorCapture errors;
    SLIST list = make({"a", "b"});
    SLIST other = make({"z"});
    SLIST_ELT* a = zebv_slist_get_first(list);
    SLIST_ELT* b = zebv_slist_get_next(list, a);

    EXPECT_EQ(zebv_slist_add_at_elt(list, a, "after a", 0), TRUE);
    EXPECT_EQ(zebv_slist_add_at_elt(list, b, "after b", 0), TRUE);
    EXPECT_EQ(zebv_slist_add_at_elt(list, nullptr, "appended", 0), TRUE);
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_EQ(zebv_slist_add_at_elt(list, zebv_slist_get_first(other), "stray", 0), TRUE);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kBadValue});
    EXPECT_EQ(texts(list),
              (std::vector<std::string>{"a", "after a", "b", "after b", "appended", "stray"}));
    EXPECT_EQ(texts(other), std::vector<std::string>{"z"});
    zebv_slist_destroy(list);
    zebv_slist_destroy(other);
}

TEST(SList, AddingAListMovesItsElements)
{
    zeb::test::ErrorCapture errors;
    SLIST list = make({"a", "b"});
    SLIST source = make({"x", "y"});

    EXPECT_EQ(zebv_slist_add_at_pos(list, 1, as_source(source), 99), TRUE);
    EXPECT_EQ(contents(list), (Entries{{"a", 0}, {"x", 0}, {"y", 1}, {"b", 1}}));
    EXPECT_EQ(zebv_slist_is_valid(source), TRUE);
    EXPECT_EQ(contents(source), Entries{});

    EXPECT_EQ(zebv_slist_add_at_elt(list, nullptr, as_source(source), 0), TRUE);
    EXPECT_EQ(zebv_slist_count(list), 4);
    EXPECT_EQ(zebv_slist_add_at_pos(source, 0, "back", 5), TRUE);
    EXPECT_EQ(zebv_slist_add_at_elt(list, zebv_slist_get_first(list), as_source(source), 0), TRUE);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "back", "x", "y", "b"}));
    EXPECT_TRUE(errors.seen().empty());

    EXPECT_EQ(zebv_slist_add_at_pos(list, 0, as_source(list), 0), FALSE);
    EXPECT_EQ(zebv_slist_add_at_pos(list, 0, nullptr, 0), FALSE);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kBadValue, kBadValue}));
    EXPECT_EQ(zebv_slist_count(list), 5);
    zebv_slist_destroy(list);
    zebv_slist_destroy(source);
}

TEST(SList, SortedInsertion)
{
    zeb::test::ErrorCapture errors;
    SLIST list = zebv_slist_create();
    for (const char* text : {"pear", "apple", "fig", "Zebra"})
        EXPECT_EQ(zebv_slist_add_sorted(list, text, 0, FALSE, TRUE), TRUE);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Zebra", "apple", "fig", "pear"}));

    EXPECT_EQ(zebv_slist_add_sorted(list, "fig", 1, TRUE, TRUE), TRUE);
    EXPECT_EQ(zebv_slist_count(list), 4);
    EXPECT_EQ(zebv_slist_add_sorted(list, "fig", 2, FALSE, TRUE), TRUE);
    EXPECT_EQ(contents(list),
              (Entries{{"Zebra", 0}, {"apple", 0}, {"fig", 2}, {"fig", 0}, {"pear", 0}}));
    EXPECT_EQ(zebv_slist_add_sorted(list, "zoo", 0, FALSE, TRUE), TRUE);
    EXPECT_EQ(texts(list).back(), "zoo");
    EXPECT_TRUE(errors.seen().empty());

    EXPECT_EQ(zebv_slist_add_sorted(list,
                                    "\xFF"
                                    "fig",
                                    0, FALSE, TRUE),
              FALSE);
    EXPECT_EQ(zebv_slist_add_sorted(list, nullptr, 0, FALSE, TRUE), FALSE);
    EXPECT_EQ(zebv_slist_add_sorted(nullptr, "fig", 0, FALSE, TRUE), FALSE);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(3, kBadValue));
    EXPECT_EQ(zebv_slist_count(list), 6);
    zebv_slist_destroy(list);
}

TEST(SList, SortedInsertionIgnoringCase)
{
    SLIST list = zebv_slist_create();
    for (const char* text : {"cherry", "apple", "Banana", "APPLE"})
        zebv_slist_add_sorted(list, text, 0, FALSE, FALSE);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"APPLE", "apple", "Banana", "cherry"}));
    EXPECT_EQ(zebv_slist_add_sorted(list, "BANANA", 0, TRUE, FALSE), TRUE);
    EXPECT_EQ(zebv_slist_count(list), 4);
    zebv_slist_destroy(list);
}

TEST(SList, ReadsByElementAndByIndex)
{
    SLIST list = make({"a", "b", "c"});
    long data = -7;
    EXPECT_EQ(zebv_slist_get_elt(list, 5, &data), nullptr);
    EXPECT_EQ(zebv_slist_get_elt(list, 3, &data), nullptr);
    EXPECT_EQ(zebv_slist_get_elt(list, -1, &data), nullptr);
    EXPECT_EQ(data, -7);
    EXPECT_STREQ(zebv_slist_get_elt(list, 2, &data), "c");
    EXPECT_EQ(data, 2);
    EXPECT_EQ(zebv_slist_get(list, nullptr, &data), nullptr);
    EXPECT_EQ(zebv_slist_get_next(list, nullptr), nullptr);
    EXPECT_EQ(zebv_slist_get_next(nullptr, zebv_slist_get_first(list)), nullptr);

    long* stored = zebv_slist_get_data(zebv_slist_get_first(list));
    ASSERT_NE(stored, nullptr);
    *stored = 1234;
    EXPECT_STREQ(zebv_slist_get_elt(list, 0, &data), "a");
    EXPECT_EQ(data, 1234);
    EXPECT_EQ(zebv_slist_get_data(nullptr), nullptr);
    zebv_slist_destroy(list);
}

TEST(SList, RemovesAnyElementOnce)
{
    zeb::test::ErrorCapture errors;
    SLIST list = make({"a", "b", "c", "d"});
    SLIST_ELT* a = zebv_slist_get_first(list);
    SLIST_ELT* b = zebv_slist_get_next(list, a);
    SLIST_ELT* d = zebv_slist_get_next(list, zebv_slist_get_next(list, b));

    EXPECT_EQ(zebv_slist_rem(list, d), TRUE);
    EXPECT_EQ(zebv_slist_add_at_pos(list, -1, "e", 0), TRUE);  // the tail moved back
    EXPECT_EQ(zebv_slist_rem(list, b), TRUE);
    EXPECT_EQ(zebv_slist_rem(list, a), TRUE);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"c", "e"}));
    EXPECT_TRUE(errors.seen().empty());

    SLIST other = make({"z"});
    EXPECT_EQ(zebv_slist_rem(list, zebv_slist_get_first(other)), FALSE);
    EXPECT_EQ(zebv_slist_rem(list, nullptr), FALSE);
    EXPECT_EQ(zebv_slist_rem(nullptr, zebv_slist_get_first(other)), FALSE);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(3, kBadValue));
    EXPECT_EQ(texts(other), std::vector<std::string>{"z"});

    EXPECT_EQ(zebv_slist_rem(list, zebv_slist_get_first(list)), TRUE);
    EXPECT_EQ(zebv_slist_rem(list, zebv_slist_get_first(list)), TRUE);
    EXPECT_EQ(zebv_slist_add_at_elt(list, nullptr, "again", 0), TRUE);
    EXPECT_EQ(texts(list), std::vector<std::string>{"again"});
    zebv_slist_destroy(list);
    zebv_slist_destroy(other);
}

// The tail, the count and the cursor kept behind the header must follow every change; a model
// list checks them through a long mixed run.
TEST(SList, AgreesWithAModelThroughMixedChanges)
{
    SLIST list = zebv_slist_create();
    Entries model;
    std::uint32_t seed = 12345;
    auto next = [&](std::uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    for (long step = 0; step < 3000; ++step) {
        const std::string text = "t" + std::to_string(step);
        const auto size = static_cast<std::uint32_t>(model.size());
        switch (next(5)) {
            case 0: {
                const long position = next(size + 2);
                ASSERT_EQ(zebv_slist_add_at_pos(list, position, text.c_str(), step), TRUE);
                const std::size_t at = position >= static_cast<long>(size) ? size : position;
                model.insert(model.begin() + static_cast<long>(at), {text, step});
                break;
            }
            case 1: {
                const long index = size == 0 ? -1 : static_cast<long>(next(size));
                SLIST_ELT* element = zebv_slist_get_first(list);
                for (long i = 0; i < index; ++i)
                    element = zebv_slist_get_next(list, element);
                ASSERT_EQ(zebv_slist_add_at_elt(list, element, text.c_str(), step), TRUE);
                model.insert(model.begin() + (index + 1 == 0 ? static_cast<long>(size) : index + 1),
                             {text, step});
                break;
            }
            case 2: {
                if (size == 0)
                    break;
                const long index = next(size);
                SLIST_ELT* element = zebv_slist_get_first(list);
                for (long i = 0; i < index; ++i)
                    element = zebv_slist_get_next(list, element);
                ASSERT_EQ(zebv_slist_rem(list, element), TRUE);
                model.erase(model.begin() + index);
                break;
            }
            default: {
                const long index = next(size + 1);
                long data = -1;
                const char* found = zebv_slist_get_elt(list, index, &data);
                if (index == static_cast<long>(size)) {
                    ASSERT_EQ(found, nullptr);
                } else {
                    ASSERT_NE(found, nullptr);
                    ASSERT_EQ(found, model[index].first) << "step " << step;
                    ASSERT_EQ(data, model[index].second);
                }
            }
        }
        ASSERT_EQ(zebv_slist_count(list), static_cast<long>(model.size()));
        if (step % 100 == 0) {
            ASSERT_EQ(contents(list), model) << "step " << step;
        }
    }
    EXPECT_EQ(contents(list), model);
    zebv_slist_destroy(list);
}

// A list box of 100,000 lines: quadratic appending, counting or reading by index would not
// finish in any reasonable time.
TEST(SList, LongListsAppendCountAndIndexInLinearTime)
{
    constexpr long kLines = 100000;
    SLIST list = zebv_slist_create();
    for (long i = 0; i < kLines; ++i) {
        const std::string text = std::to_string(i);
        if (i % 2 == 0)
            ASSERT_EQ(zebv_slist_add_at_pos(list, zebv_slist_count(list), text.c_str(), i), TRUE);
        else
            ASSERT_EQ(zebv_slist_add_at_elt(list, nullptr, text.c_str(), i), TRUE);
    }
    ASSERT_EQ(zebv_slist_count(list), kLines);
    for (int pass = 0; pass < 2; ++pass) {
        for (long i = 0; i < kLines; ++i) {
            long data = -1;
            ASSERT_EQ(zebv_slist_get_elt(list, i, &data), std::to_string(i));
            ASSERT_EQ(data, i);
        }
    }
    zebv_slist_destroy(list);
}

TEST(SList, DebugWritesOneLinePerElement)
{
    zeb::test::DebugFile debug;
    SLIST list = zebv_slist_create();
    zebv_slist_debug(nullptr);
    zebv_slist_debug(list);
    zebv_slist_add_at_pos(list, -1, "first", 7);
    zebv_slist_add_at_pos(list, -1, "second", -12);
    zebv_slist_debug(list);
    EXPECT_EQ(debug.lines(), (std::vector<std::string>{
                                 "NULL argument.",
                                 "Empty list.",
                                 "   1: Refcon =         7   String = \"first\"",
                                 "   2: Refcon =       -12   String = \"second\"",
                             }));
    zebv_slist_destroy(list);
}

TEST(SListMemory, FailedAllocationsAreReported)
{
    zeb::test::install_failing_allocator();
    zebv_slist_destroy(zebv_slist_create());  // the table of live records lasts
    zeb::test::ErrorCapture errors;

    const long runs = zeb::test::for_each_failing_allocation([&] {
        errors.clear();
        SLIST list = zebv_slist_create();
        if (list == nullptr) {
            EXPECT_TRUE(zeb::test::allocation_failed());
            EXPECT_TRUE(errors.seen().empty());
            return;
        }
        long added = 0;
        added += zebv_slist_add_at_pos(list, 0, "b", 1);
        added += zebv_slist_add_at_elt(list, nullptr, "d", 2);
        added += zebv_slist_add_sorted(list, "c", 3, TRUE, TRUE);
        added += zebv_slist_add_sorted(list, "a", 4, FALSE, TRUE);
        EXPECT_EQ(zebv_slist_count(list), added);
        if (zeb::test::allocation_failed()) {
            EXPECT_EQ(added, 3);
            EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kFailedToAllocateHeapMemory});
        } else {
            EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b", "c", "d"}));
            EXPECT_TRUE(errors.seen().empty());
        }
        zebv_slist_destroy(list);
    });
    EXPECT_GT(runs, 5) << "the header, its record in the live set and four elements";
}

}  // namespace
