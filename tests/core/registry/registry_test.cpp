// The registry belongs to the process; CTest runs every case below in a process of its own.
#include "zeb/registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/failing_allocator.h"
#include "tests/support/window_records.h"
#include "zeb/memory.h"

namespace {

using zeb::test::destroy_window;
using zeb::test::make_window;

// Collects the whole list in the order the iterator gives it; a null predicate lets every window
// through.
std::vector<WINDOW> visit_all()
{
    std::vector<WINDOW> seen;
    ANY_ITERATOR iterator;
    zebv_any_list_start(&iterator);
    while (WINDOW w = zebv_any_list_next(&iterator, nullptr, 0))
        seen.push_back(w);
    return seen;
}

TEST(Registry, ObjectIsValidFromRegistrationUntilRemoval)
{
    EXPECT_FALSE(zebv_vobj_is_valid(nullptr));
    WINDOW a = make_window(WK_TOPLEVEL, W_DOC);
    WINDOW b = make_window(WK_TOPLEVEL, W_DOC);
    int local = 0;
    // None of these is the start of a registered object: one points a byte into a, and the last
    // two are not addresses of objects at all. The check has to answer from the registry's own
    // records, since reading through such a pointer could crash.
    const void* strangers[] = {nullptr, &local, reinterpret_cast<char*>(a) + 1,
                               reinterpret_cast<void*>(-1L), reinterpret_cast<void*>(0x10)};
    for (const void* p : strangers)
        EXPECT_FALSE(zebv_vobj_is_valid(p)) << p;
    EXPECT_TRUE(zebv_vobj_is_valid(a));
    EXPECT_TRUE(zebv_vobj_is_valid(b));

    EXPECT_TRUE(zebv_any_list_remove(a));
    EXPECT_FALSE(zebv_vobj_is_valid(a));
    EXPECT_TRUE(zebv_vobj_is_valid(b));
    // The second removal finds nothing to take out and says so by returning false.
    EXPECT_FALSE(zebv_any_list_remove(a));
    EXPECT_EQ(visit_all(), std::vector<WINDOW>{b});
    destroy_window(a);

    // A registered object added again is listed once.
    EXPECT_TRUE(zebv_any_list_add(b));
    EXPECT_EQ(visit_all(), std::vector<WINDOW>{b});
    EXPECT_FALSE(zebv_any_list_add(nullptr));
}

TEST(Registry, EnumerationAndIterationRunNewestFirst)
{
    WINDOW task = make_window(WK_TASK, W_TASK);
    WINDOW doc = make_window(WK_TOPLEVEL, W_DOC, task);
    WINDOW dialog = make_window(WK_DIALOG, W_MODAL, task);
    WINDOW button = make_window(WK_CONTROL, WC_PUSHBUTTON, dialog);
    EXPECT_EQ(visit_all(), (std::vector<WINDOW>{button, dialog, doc, task}));

    // These are static because the function passed to the enumeration is a lambda without
    // captures, which can reach only static variables.
    static std::vector<WINDOW> enumerated;
    static std::vector<long> arguments;
    // Both arguments reach the function unchanged and in order: 4 and 2 give 4 * 10 + 2 = 42,
    // where swapped ones would give 24.
    zebv_any_list_enum(
        [](WINDOW w, long a, long b) {
            enumerated.push_back(w);
            arguments.push_back(a * 10 + b);
        },
        4, 2);
    EXPECT_EQ(enumerated, (std::vector<WINDOW>{button, dialog, doc, task}));
    EXPECT_EQ(arguments, std::vector<long>(4, 42));

    struct Case {
        ANY_PREDICATE predicate;
        long data;
        std::vector<WINDOW> expected;
    };
    // The meaning of data depends on the predicate: a mask of class bits, of which one match is
    // enough, or a window cast to long. Only direct children count for zebv_any_pred_is_child_of,
    // so button is missing from the children of task although its parent dialog is among them.
    const Case cases[] = {
        {zebv_any_pred_in_class, WK_TOPLEVEL | WK_DIALOG, {dialog, doc}},
        {zebv_any_pred_in_class, WK_PRINT, {}},
        {zebv_any_pred_is_child_of, reinterpret_cast<long>(task), {dialog, doc}},
        {zebv_any_pred_is_child_of, reinterpret_cast<long>(dialog), {button}},
        {zebv_any_pred_equal_win, reinterpret_cast<long>(doc), {doc}},
    };
    for (const Case& c : cases) {
        std::vector<WINDOW> seen;
        ANY_ITERATOR iterator;
        zebv_any_list_start(&iterator);
        // Windows that the predicate rejects are skipped inside the call, so null means the end of
        // the list and not a mismatch.
        while (WINDOW w = zebv_any_list_next(&iterator, c.predicate, c.data))
            seen.push_back(w);
        EXPECT_EQ(seen, c.expected) << c.data;
    }
}

TEST(Registry, ObjectsMayBeDestroyedDuringIteration)
{
    std::vector<WINDOW> made;
    made.reserve(5);

    for (int i = 0; i < 5; ++i)
        made.push_back(make_window(WK_CHILD, W_PLAIN));
    // Taken before anything is destroyed. Afterwards the handles are only compared as values.
    const std::vector<WINDOW> newest_first(made.rbegin(), made.rend());

    // The object just returned.
    std::vector<WINDOW> seen;
    ANY_ITERATOR iterator;
    zebv_any_list_start(&iterator);
    while (WINDOW w = zebv_any_list_next(&iterator, nullptr, 0)) {
        seen.push_back(w);
        // The iterator must not need w to find the next object, because w is gone by the time of
        // the next call.
        destroy_window(w);
    }
    EXPECT_EQ(seen, newest_first);
    EXPECT_TRUE(visit_all().empty());

    // The object that would come next.
    for (int i = 0; i < 5; ++i)
        made[static_cast<std::size_t>(i)] = make_window(WK_CHILD, W_PLAIN);
    seen.clear();
    zebv_any_list_start(&iterator);
    WINDOW first = zebv_any_list_next(&iterator, nullptr, 0);
    // made[4] has just been returned, so made[3] is next in line. The iterator has to notice its
    // removal and go on with made[2] instead of following a stale pointer.
    destroy_window(made[3]);
    for (WINDOW w = zebv_any_list_next(&iterator, nullptr, 0); w != nullptr;
         w = zebv_any_list_next(&iterator, nullptr, 0))
        seen.push_back(w);
    EXPECT_EQ(first, made[4]);
    EXPECT_EQ(seen, (std::vector<WINDOW>{made[2], made[1], made[0]}));

    // By the function of an enumeration.
    static std::vector<WINDOW> enumerated;
    zebv_any_list_enum(
        [](WINDOW w, long, long) {
            enumerated.push_back(w);
            destroy_window(w);
        },
        0, 0);
    // made[3] was destroyed above, so four of the five objects are left to enumerate, newest
    // first.
    EXPECT_EQ(enumerated, (std::vector<WINDOW>{made[4], made[2], made[1], made[0]}));
    EXPECT_TRUE(visit_all().empty());
}

TEST(Registry, FailedInsertListsTheObjectWithoutMakingItValid)
{
    zeb::test::install_failing_allocator();
    WINDOW older = make_window(WK_TOPLEVEL, W_DOC);
    // The record is allocated by hand so that registering it is a separate call, which can then be
    // made to fail.
    auto* w = static_cast<zeb::WindowRecord*>(zebv_mem_zalloc(sizeof(zeb::WindowRecord)));
    WINDOW object = zeb::handle(w);

    // Makes the next allocation fail; 0 switches the failures off again. The add asks for exactly
    // one allocation, so this is the only point where it can run out of memory.
    zeb::test::fail_allocation(1);
    EXPECT_FALSE(zebv_any_list_add(object));
    EXPECT_EQ(zeb::test::allocations_requested(), 1);
    zeb::test::fail_allocation(0);
    EXPECT_FALSE(zebv_vobj_is_valid(object));
    // Being listed and being valid are separate states. After the failed add the object heads the
    // list, yet the validity check rejects it, so code that walks the list may meet such an
    // object.
    EXPECT_EQ(visit_all(), (std::vector<WINDOW>{object, older}));

    // Adding it once memory is back makes it valid and leaves it listed once.
    EXPECT_TRUE(zebv_any_list_add(object));
    EXPECT_TRUE(zebv_vobj_is_valid(object));
    EXPECT_EQ(visit_all(), (std::vector<WINDOW>{object, older}));

    // Removing an object that was never made valid takes it off the list.
    WINDOW other =
        zeb::handle(static_cast<zeb::WindowRecord*>(zebv_mem_zalloc(sizeof(zeb::WindowRecord))));
    zeb::test::fail_allocation(1);
    EXPECT_FALSE(zebv_any_list_add(other));
    zeb::test::fail_allocation(0);
    // Removal succeeds here because the object is on the list, even though it never became valid.
    EXPECT_TRUE(zebv_any_list_remove(other));
    EXPECT_EQ(visit_all(), (std::vector<WINDOW>{object, older}));
    // Once off the list, the record is no longer reached by an iteration and the test can free it.
    zebv_mem_free(other);
}

TEST(Registry, TeardownFreesWhatIsStillRegistered)
{
    zeb::test::install_failing_allocator();
    WINDOW a = make_window(WK_TOPLEVEL, W_DOC);
    WINDOW b = make_window(WK_CONTROL, WC_EDIT, a);
    ASSERT_TRUE(zeb::test::holds_block(a));
    ASSERT_TRUE(zeb::test::holds_block(b));
    // Tears down the registry together with the records still in it, a parent as well as its
    // child. From here on a and b serve only as addresses to look up.
    zebv_static_destroy();
    EXPECT_FALSE(zeb::test::holds_block(a));
    EXPECT_FALSE(zeb::test::holds_block(b));
}

}  // namespace
