/*
 * Drives the help list through its C calls and checks the result by walking the linked elements. A
 * helper turns a list into a vector of names in link order, so one comparison covers both content
 * and order. Each test makes its own list and disposes of it, and the last one repeats the whole
 * cycle while allocations are made to fail.
 */
#include "help/runtime/list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/help/runtime/problems.h"
#include "tests/support/failing_allocator.h"

namespace {

using zeb::help::HelpList;

// The names are copied, so the result outlives the list. The walk stops at the end element without
// reading its name, and an empty list gives an empty vector.
std::vector<std::string> names(HelpList list)
{
    std::vector<std::string> out;
    for (auto* e = zeb::help::first_element(list); e != zeb::help::end_element(list); e = e->next)
        out.emplace_back(e->name);
    return out;
}

TEST(HelpList, KeepsCollatingOrderAndRefusesEqualNames)
{
    HelpList list = helpu_llist_new();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(helpu_llist_add(list, nullptr, "delta", 4), nullptr);
    ASSERT_NE(helpu_llist_add(list, nullptr, "beta", 2), nullptr);
    ASSERT_NE(helpu_llist_add(list, nullptr, "charlie", 3), nullptr);
    // The refused twin must not touch the first entry: the search below still finds the value 2,
    // not 9.
    EXPECT_EQ(helpu_llist_add(list, nullptr, "beta", 9), nullptr);
    EXPECT_EQ(names(list), (std::vector<std::string>{"beta", "charlie", "delta"}));
    EXPECT_EQ(zeb::help::element_count(list), 3);
    EXPECT_EQ(helpu_llist_search(list, "beta")->value, 2);
    helpu_llist_dispose(list);
}

TEST(HelpList, AppendsAndInsertsAfterAnElementWhateverTheOrder)
{
    HelpList list = helpu_llist_new();
    auto* z = helpu_llist_add(list, HELPU_LLIST_APPEND, "z", 1);
    helpu_llist_add(list, HELPU_LLIST_APPEND, "a", 2);
    // Goes directly behind z although "a" is already there, so z, a becomes z, m, a.
    helpu_llist_add(list, z, "m", 3);
    helpu_llist_add(list, HELPU_LLIST_APPEND, "a", 4);  // only ordered insertion refuses twins
    EXPECT_EQ(names(list), (std::vector<std::string>{"z", "m", "a", "a"}));

    helpu_llist_delete(list, z);
    // Deleting null does nothing: four additions less z alone leave the 3 counted below.
    helpu_llist_delete(list, nullptr);
    EXPECT_EQ(names(list), (std::vector<std::string>{"m", "a", "a"}));
    EXPECT_EQ(zeb::help::element_count(list), 3);
    helpu_llist_dispose(list);
}

TEST(HelpList, SearchSeesNoSentinels)
{
    HelpList list = helpu_llist_new();
    EXPECT_EQ(helpu_llist_search(list, "\x01"), nullptr);
    EXPECT_EQ(helpu_llist_search(list, "\xff\xff"), nullptr);
    EXPECT_EQ(helpu_llist_search(list, nullptr), nullptr);
    EXPECT_EQ(helpu_llist_search(nullptr, "a"), nullptr);
    // Deleting a sentinel would cut the list in two.
    helpu_llist_delete(list, list->next);
    // Adding after the refused deletion shows that the links at both ends still hold.
    helpu_llist_add(list, nullptr, "a", 1);
    EXPECT_EQ(names(list), std::vector<std::string>{"a"});
    helpu_llist_dispose(list);
}

// Every allocation of making and filling a list may fail: each failure is reported, leaves
// the list as it was, and nothing leaks.
TEST(HelpList, SurvivesEachFailedAllocation)
{
    zeb::test::install_failing_allocator();
    zeb::test::ProblemCapture problems;
    // Each run builds a new list, so a failure in one run cannot carry over to the next. ASSERT
    // macros inside the lambda leave only the lambda, not the test.
    const long runs = zeb::test::for_each_failing_allocation([&] {
        HelpList list = helpu_llist_new();
        if (list == nullptr) {
            ASSERT_TRUE(zeb::test::allocation_failed());
            return;
        }
        for (const char* name : {"b", "a", "c"}) {
            // The loop goes on after a failed addition, so the list may end up with some of the
            // names; those must still be sorted and counted correctly.
            if (helpu_llist_add(list, nullptr, name, 0) == nullptr) {
                ASSERT_TRUE(zeb::test::allocation_failed());
            }
        }
        const auto kept = names(list);
        EXPECT_EQ(static_cast<long>(kept.size()), zeb::help::element_count(list));
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        helpu_llist_dispose(list);
    });
    EXPECT_GT(runs, 5);
    // This must be an ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(problems.seen().empty());
    EXPECT_EQ(problems.seen().front().code, 103);
}

}  // namespace
