/*
 * Checks a doubly linked list whose nodes hold pointers to data owned by the caller. Most fixture
 * tests change a list of 1, 2, 3 and then pass it to contents(), which verifies the links in both
 * directions as it collects the values. The search and apply tests hand callbacks to the list, and
 * the last test repeats a build with allocations failing.
 */
#include "zeb/dlist.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/failing_allocator.h"

namespace {

// Each value equals its index, so a pointer to values[i] shows up as plain i in the expected
// contents.
int values[8] = {0, 1, 2, 3, 4, 5, 6, 7};

// The values from head to tail, after checking that the backward links, the owners and the
// count agree with the forward walk.
std::vector<int> contents(const dlist* list)
{
    std::vector<int> forward;
    const dlist_node* last = nullptr;
    // last trails one node behind n: it is null at the head, and after the loop it is the node
    // that the tail must name, or null for an empty list.
    for (const dlist_node* n = list->head; n != nullptr; last = n, n = n->next) {
        EXPECT_EQ(n->prev, last);
        EXPECT_EQ(n->list, list);
        forward.push_back(*static_cast<int*>(n->data));
    }
    EXPECT_EQ(list->tail, last);
    EXPECT_EQ(list->count, static_cast<long>(forward.size()));
    return forward;
}

// Starts each test with a fresh list of 1, 2, 3 and keeps the nodes in the same order. The index
// is one below the value, so nodes[1] holds 2.
struct ListOf123 : ::testing::Test {
    void SetUp() override
    {
        list = zebv_dlist_create();
        ASSERT_NE(list, nullptr);
        for (int i = 1; i <= 3; ++i)
            nodes.push_back(zebv_dlist_insert(list, &values[i], nullptr, DLIST_AT_TAIL));
    }
    void TearDown() override { zebv_dlist_destroy(list); }

    dlist* list = nullptr;
    std::vector<dlist_node*> nodes;
};

TEST_F(ListOf123, InsertsWhereTheModeSays)
{
    struct Case {
        int mode;
        int reference;  // index into nodes, or -1 for none
        std::vector<int> expected;
    };
    const Case cases[] = {
        {DLIST_AT_HEAD, -1, {0, 1, 2, 3}}, {DLIST_AT_TAIL, -1, {1, 2, 3, 0}},
        {DLIST_BEFORE, 0, {0, 1, 2, 3}},   {DLIST_BEFORE, 1, {1, 0, 2, 3}},
        {DLIST_AFTER, 1, {1, 2, 0, 3}},    {DLIST_AFTER, 2, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " reference " << c.reference);
        dlist_node* reference = c.reference < 0 ? nullptr : nodes[c.reference];
        dlist_node* node = zebv_dlist_insert(list, &values[0], reference, c.mode);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(contents(list), c.expected);
        // Taking the new node out again returns its data pointer and restores 1, 2, 3, so each
        // case starts from the same list.
        EXPECT_EQ(zebv_dlist_delete(list, node), &values[0]);
        EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(ListOf123, RefusesUnknownModesAndForeignReferences)
{
    dlist* other = zebv_dlist_create();
    dlist_node* stranger = zebv_dlist_insert(other, &values[7], nullptr, DLIST_AT_HEAD);

    // The reference is valid here, so only the unknown mode can cause the refusal.
    EXPECT_EQ(zebv_dlist_insert(list, &values[0], nodes[0], 7), nullptr);
    EXPECT_EQ(zebv_dlist_insert(list, &values[0], nullptr, DLIST_BEFORE), nullptr);
    EXPECT_EQ(zebv_dlist_insert(list, &values[0], nullptr, DLIST_AFTER), nullptr);
    // stranger is a live node, but its owner is the other list. Linking after it would tie the two
    // lists together, so both are checked below.
    EXPECT_EQ(zebv_dlist_insert(list, &values[0], stranger, DLIST_AFTER), nullptr);
    EXPECT_EQ(zebv_dlist_insert(nullptr, &values[0], nullptr, DLIST_AT_HEAD), nullptr);
    EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(contents(other), std::vector<int>{7});
    zebv_dlist_destroy(other);
}

TEST(DList, EmptyListTakesTheNodeWhateverTheMode)
{
    // An empty list has no node to refer to, so the modes that need a reference, and even the
    // unknown 7 that a filled list refuses, all make the new node both head and tail.
    for (const int mode : {DLIST_AT_HEAD, DLIST_AT_TAIL, DLIST_BEFORE, DLIST_AFTER, 7}) {
        dlist* list = zebv_dlist_create();
        dlist_node* node = zebv_dlist_insert(list, &values[5], nullptr, mode);
        ASSERT_NE(node, nullptr) << "mode " << mode;
        EXPECT_EQ(list->head, node);
        EXPECT_EQ(list->tail, node);
        EXPECT_EQ(contents(list), std::vector<int>{5});
        zebv_dlist_destroy(list);
    }
}

TEST_F(ListOf123, DeletesHeadTailAndMiddle)
{
    // The order covers each position: first the middle, then the head, and last a node that is
    // head and tail at once, after which both ends must be null.
    EXPECT_EQ(zebv_dlist_delete(list, nodes[1]), &values[2]);
    EXPECT_EQ(contents(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(zebv_dlist_delete(list, nodes[0]), &values[1]);
    EXPECT_EQ(contents(list), std::vector<int>{3});
    EXPECT_EQ(zebv_dlist_delete(list, nodes[2]), &values[3]);
    EXPECT_EQ(list->head, nullptr);
    EXPECT_EQ(list->tail, nullptr);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(zebv_dlist_delete(list, nodes[2]), nullptr);
    EXPECT_NE(zebv_dlist_insert(list, &values[4], nullptr, DLIST_AT_TAIL), nullptr);
    EXPECT_EQ(contents(list), std::vector<int>{4});
}

TEST(DList, DeleteLeavesAListAloneWhenTheNodeIsNotInIt)
{
    dlist* one = zebv_dlist_create();
    dlist_node* own = zebv_dlist_insert(one, &values[1], nullptr, DLIST_AT_TAIL);
    dlist* other = zebv_dlist_create();
    dlist_node* stranger = zebv_dlist_insert(other, &values[2], nullptr, DLIST_AT_TAIL);
    zebv_dlist_insert(other, &values[3], nullptr, DLIST_AT_TAIL);

    // stranger is the head of a list of two, so unlinking it on behalf of the wrong list could
    // damage either one. Both are compared afterwards.
    EXPECT_EQ(zebv_dlist_delete(one, stranger), nullptr);
    EXPECT_EQ(zebv_dlist_delete(one, nullptr), nullptr);
    EXPECT_EQ(one->head, own);
    EXPECT_EQ(contents(one), std::vector<int>{1});
    EXPECT_EQ(contents(other), (std::vector<int>{2, 3}));
    EXPECT_EQ(zebv_dlist_delete(nullptr, own), nullptr);
    zebv_dlist_destroy(one);
    zebv_dlist_destroy(other);
}

// Zero means equal, as with strcmp. Other results carry no order, which is enough for a search.
int compare_values(const void* key, const void* data)
{
    return *static_cast<const int*>(key) != *static_cast<const int*>(data);
}

TEST(DList, FindsForwardAndBackwardFromANode)
{
    // The fours sit at 0, 2 and 4, with a nine between each two, so a search has to step over a
    // node that does not match.
    int data[] = {4, 9, 4, 9, 4};
    dlist* list = zebv_dlist_create();
    std::vector<dlist_node*> nodes;
    for (int& d : data)
        nodes.push_back(zebv_dlist_insert(list, &d, nullptr, DLIST_AT_TAIL));
    const int four = 4;
    const int absent = 5;

    // A null start means the whole list, from the head going forward or from the tail going
    // backward. A given start node is itself left out: from nodes[0] the next four is nodes[2],
    // not nodes[0] again.
    EXPECT_EQ(zebv_dlist_find_next(list, &four, nullptr, compare_values), nodes[0]);
    EXPECT_EQ(zebv_dlist_find_next(list, &four, nodes[0], compare_values), nodes[2]);
    EXPECT_EQ(zebv_dlist_find_next(list, &four, nodes[4], compare_values), nullptr);
    EXPECT_EQ(zebv_dlist_find_prev(list, &four, nullptr, compare_values), nodes[4]);
    EXPECT_EQ(zebv_dlist_find_prev(list, &four, nodes[2], compare_values), nodes[0]);
    EXPECT_EQ(zebv_dlist_find_prev(list, &four, nodes[0], compare_values), nullptr);
    EXPECT_EQ(zebv_dlist_find_next(list, &absent, nullptr, compare_values), nullptr);
    EXPECT_EQ(zebv_dlist_find_prev(list, &absent, nullptr, compare_values), nullptr);
    zebv_dlist_destroy(list);
}

// The apply callback receives only the data, so what it records and the list it works on are kept
// outside it.
std::vector<int> visited;
dlist* applied_list = nullptr;

BOOLEAN visit_until_three(void* data)
{
    visited.push_back(*static_cast<int*>(data));
    // The value is recorded before the answer, so the 3 that stops the walk is still in visited.
    return *static_cast<int*>(data) != 3;
}

BOOLEAN visit_and_delete(void* data)
{
    visited.push_back(*static_cast<int*>(data));
    // Deletes the very node being visited, so the walk must have read the next link before it
    // called back. The search finds the right node because the values in the list differ.
    zebv_dlist_delete(applied_list,
                      zebv_dlist_find_next(applied_list, data, nullptr, compare_values));
    return TRUE;
}

TEST_F(ListOf123, AppliesHeadToTailAndStopsAtFalse)
{
    // A fourth value gives the walk something to miss when it stops at 3.
    zebv_dlist_insert(list, &values[4], nullptr, DLIST_AT_TAIL);
    EXPECT_EQ(zebv_dlist_apply(list, visit_until_three), FALSE);
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));

    visited.clear();
    applied_list = list;
    EXPECT_EQ(zebv_dlist_apply(list, visit_and_delete), TRUE);
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list->count, 0);
}

TEST_F(ListOf123, PutDataReplacesTheData)
{
    zebv_dlist_put_data(nodes[1], &values[6]);
    zebv_dlist_put_data(nullptr, &values[6]);
    EXPECT_EQ(contents(list), (std::vector<int>{1, 6, 3}));
}

TEST(DListMemory, FailedAllocationsReturnNull)
{
    zeb::test::install_failing_allocator();
    const long runs = zeb::test::for_each_failing_allocation([] {
        dlist* list = zebv_dlist_create();
        if (list == nullptr) {
            EXPECT_TRUE(zeb::test::allocation_failed());
            return;
        }
        int inserted = 0;
        for (int i = 0; i < 4; ++i) {
            // The reference is null until an insertion succeeds, which an empty list accepts in
            // any mode, so a failed first insertion does not make the later ones fail.
            if (zebv_dlist_insert(list, &values[i], list->head, i % 2 + DLIST_BEFORE) != nullptr)
                ++inserted;
        }
        EXPECT_EQ(list->count, inserted);
        // All four go in exactly when no allocation failed, so a failure can neither pass
        // unnoticed nor be reported without cause.
        EXPECT_EQ(inserted == 4, !zeb::test::allocation_failed());
        contents(list);
        zebv_dlist_destroy(list);
    });
    // Five allocations each fail in a run of their own, and one more run goes through without a
    // failure.
    EXPECT_GT(runs, 5) << "the header and four nodes";
}

}  // namespace
