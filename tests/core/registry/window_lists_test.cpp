/*
 * Builds string lists of windows and compares their rows, each a title with the window it belongs
 * to. Windows are made through the test support and their titles kept in a map; read_title is
 * passed to the list builders and plays the part of the native layer by looking titles up there.
 * The cases cover the children of one window, windows chosen by a predicate and sorted by title,
 * the cut of long titles, and the release of a partial list when an allocation fails.
 */
#include "core/registry/window_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/window_records.h"

namespace {

using zeb::test::make_window;

// read_title is passed as a plain function with no context argument, so the titles have to live in
// static storage.
std::map<WINDOW, std::string>& titles()
{
    static std::map<WINDOW, std::string> known;
    return known;
}

// Titles as the native layer would give them, cut to the buffer.
char* read_title(WINDOW win, char* buffer, long size)
{
    const auto found = titles().find(win);
    // A window without an entry has no title at all, which the list builders turn into an empty
    // text.
    if (found == titles().end())
        return nullptr;
    // strncpy writes no terminator when the title fills the space, so the last byte is set by
    // hand. A buffer of 200 bytes thus holds at most 199 characters.
    std::strncpy(buffer, found->second.c_str(), static_cast<std::size_t>(size - 1));
    buffer[size - 1] = '\0';
    return buffer;
}

WINDOW titled(long kind, int type, WINDOW parent, const std::string& title)
{
    WINDOW w = make_window(kind, type, parent);
    titles()[w] = title;
    return w;
}

using Row = std::pair<WINDOW, std::string>;

std::vector<Row> rows(SLIST list)
{
    std::vector<Row> result;
    for (SLIST_ELT* e = zebv_slist_get_first(list); e != nullptr;
         e = zebv_slist_get_next(list, e)) {
        long data = 0;
        // The item data is the window handle stored as a long. The text is copied into the row, so
        // the rows stay usable after the list is destroyed.
        const char* text = zebv_slist_get(list, e, &data);
        result.emplace_back(reinterpret_cast<WINDOW>(data), text);
    }
    return result;
}

TEST(WindowLists, ChildrenComeOldestFirstWithTheTitlesTheirTypesHave)
{
    WINDOW task = make_window(WK_TASK, W_TASK);
    WINDOW dialog = titled(WK_DIALOG, W_MODAL, task, "Find");
    WINDOW button = titled(WK_CONTROL, WC_PUSHBUTTON, dialog, "OK");
    WINDOW bar = titled(WK_CONTROL, WC_HSCROLL, dialog, "bar");
    WINDOW edit = titled(WK_CONTROL, WC_EDIT, dialog, "what");
    WINDOW list = titled(WK_CONTROL, WC_LBOX, dialog, "items");
    // A text edit counts as type 23 whatever its type field says.
    WINDOW text_edit = titled(WK_CHILD | WK_TEXTEDIT, W_PLAIN, dialog, "notes");
    WINDOW plain = titled(WK_CHILD, W_PLAIN, dialog, "plain");
    titled(WK_PIXMAP, W_PIXMAP, dialog, "pixmap");
    titled(WK_PRINT, W_PRINT, dialog, "print");
    titled(WK_CONTROL, WC_EDIT, button, "grandchild");

    SLIST with = zeb::list_children(dialog, true, read_title);
    // The pixmap, the print window and the grandchild are left out. The scroll bar, the list box
    // and the plain child are listed, but with an empty text although read_title knows a title for
    // them.
    EXPECT_EQ(rows(with), (std::vector<Row>{{button, "OK"},
                                            {bar, ""},
                                            {edit, "what"},
                                            {list, ""},
                                            {text_edit, "notes"},
                                            {plain, ""}}));
    zebv_slist_destroy(with);

    // Without titles the same windows come in the same order, each with an empty text.
    SLIST without = zeb::list_children(dialog, false, read_title);
    EXPECT_EQ(rows(without),
              (std::vector<Row>{
                  {button, ""}, {bar, ""}, {edit, ""}, {list, ""}, {text_edit, ""}, {plain, ""}}));
    zebv_slist_destroy(without);
}

TEST(WindowLists, TopWindowsAreSortedByTitleIgnoringCaseAndDuplicatesKept)
{
    WINDOW task = make_window(WK_TASK, W_TASK);
    WINDOW gamma = titled(WK_TOPLEVEL, W_DOC, task, "Gamma");
    WINDOW alpha = titled(WK_TOPLEVEL, W_DOC, task, "alpha");
    WINDOW beta = titled(WK_DIALOG, W_MODELESS, task, "beta");
    WINDOW same = titled(WK_TOPLEVEL, W_DOC, task, "Beta");
    titled(WK_CHILD, W_PLAIN, gamma, "a child");
    WINDOW untitled = make_window(WK_TOPLEVEL, W_DOC, task);

    SLIST list =
        zeb::list_windows(zebv_any_pred_in_class, WK_TOPLEVEL | WK_DIALOG, true, read_title);
    const std::vector<Row> found = rows(list);
    // The task window and the child belong to neither of the two classes, which leaves five. The
    // untitled window comes first, because an empty text sorts before the others.
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0], (Row{untitled, ""}));
    EXPECT_EQ(found[1], (Row{alpha, "alpha"}));
    // "beta" and "Beta" are equal when case is ignored. Their order between themselves is not
    // fixed, so either one is accepted, but both must be there.
    const std::vector<Row> betas{found[2], found[3]};
    EXPECT_TRUE((betas == std::vector<Row>{{beta, "beta"}, {same, "Beta"}}) ||
                (betas == std::vector<Row>{{same, "Beta"}, {beta, "beta"}}));
    EXPECT_EQ(found[4], (Row{gamma, "Gamma"}));
    zebv_slist_destroy(list);

    // The exported builder takes any predicate.
    SLIST dialogs = zebv_any_list_windows_pred(zebv_any_pred_in_class, WK_DIALOG, FALSE);
    EXPECT_EQ(rows(dialogs), (std::vector<Row>{{beta, ""}}));
    zebv_slist_destroy(dialogs);
}

TEST(WindowLists, TitlesAreCutTo199Characters)
{
    WINDOW task = make_window(WK_TASK, W_TASK);
    titled(WK_TOPLEVEL, W_DOC, task, std::string(500, 'x'));
    SLIST list = zeb::list_windows(nullptr, 0, true, read_title);
    const std::vector<Row> found = rows(list);
    // A null predicate takes every window, the task included. The task has no title and sorts
    // first, so the long title is in the second row.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].second, std::string(199, 'x'));
    zebv_slist_destroy(list);
}

// Kept outside the test because the builders below are lambdas without captures, stored as plain
// function pointers.
WINDOW list_parent = nullptr;

TEST(WindowLists, FailedAllocationGivesNullAndFreesThePartialList)
{
    zeb::test::install_failing_allocator();
    list_parent = make_window(WK_TASK, W_TASK);
    for (const char* title : {"one", "two", "three"})
        titled(WK_TOPLEVEL, W_DOC, list_parent, title);

    using Build = SLIST (*)();
    const Build builds[] = {
        [] { return zeb::list_windows(nullptr, 0, true, read_title); },
        [] { return zeb::list_children(list_parent, true, read_title); },
    };
    zeb::test::ErrorCapture errors;
    for (Build build : builds) {
        // Fails the first allocation of a build, then the second, and so on. While one fails, the
        // build must return null and leave as many blocks in use as before. The first n beyond the
        // number of allocations needed lets the build succeed, which ends the loop.
        for (long n = 1;; ++n) {
            const long before = zeb::test::blocks_in_use();
            zeb::test::fail_allocation(n);
            SLIST list = build();
            // Failures are switched off before the result is examined, so that only the build
            // itself is affected.
            zeb::test::fail_allocation(0);
            if (list != nullptr) {
                zebv_slist_destroy(list);
                EXPECT_EQ(zeb::test::blocks_in_use(), before);
                break;
            }
            EXPECT_EQ(zeb::test::blocks_in_use(), before) << "allocation " << n;
        }
    }
}

}  // namespace
