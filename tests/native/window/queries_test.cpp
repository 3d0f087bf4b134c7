// Questions about view objects that need no display: validity, kinds and types, rectangle
// units, palettes found by walking up, and the list of a window's members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory/live.h"
#include "native/window/helpers.h"
#include "tests/support/errors.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/window/create.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::zebxi_new_empty_window;

// Asks questions about view objects whose records exist without widgets, so no display is needed.
// The fixture builds a screen, a task and a document, and each test hangs further windows and
// controls below the document. Answers come from the records' type, kind bits, magic number and
// parent links, and some tests change these fields directly to see the answer change. Such a
// change has to be undone where the destruction of the document at the end depends on it.
class Records : public ::testing::Test {
protected:
    Records()
    {
        zeb::zebxi_init_sys_attr_table();
        screen = zebxi_new_empty_window(W_SCREEN, nullptr);
        task = zebxi_new_empty_window(W_TASK, screen);
        top = zebxi_new_empty_window(W_DOC, task);
        zeb_initialized = TRUE;
    }
    ~Records() override
    {
        zebk_vobj_destroy(top);
        zeb_initialized = FALSE;
    }

    WINDOW screen;
    WINDOW task;
    WINDOW top;
};

TEST_F(Records, ValidityNeverReadsAStrangePointerAndFollowsAControlsParent)
{
    // Starts with the right magic number but was never created as a window. It must be rejected
    // all the same, so the magic alone does not make a pointer valid.
    long not_a_record[64] = {WINDOW_MAGIC};
    EXPECT_FALSE(zeb::zebxi_any_is_valid(reinterpret_cast<WINDOW>(not_a_record)));
    EXPECT_FALSE(zeb::zebxi_any_is_valid(nullptr));
    WINDOW button = zebxi_new_empty_window(WC_PUSHBUTTON, top);
    EXPECT_TRUE(zeb::zebxi_any_is_valid(button));
    // The button itself is untouched, but a control counts as valid only while its parent does.
    // The magic is put back afterwards so that the fixture can destroy the document.
    record(top)->head.magic = 0;
    EXPECT_FALSE(zeb::zebxi_any_is_valid(button));
    record(top)->head.magic = WINDOW_MAGIC;
}

TEST_F(Records, KindsAndTypes)
{
    WINDOW child = zebxi_new_empty_window(W_PLAIN, top);
    WINDOW pixmap = zebxi_new_empty_window(W_PIXMAP, top);
    WINDOW list = zebxi_new_empty_window(WC_LISTEDIT, top);
    WINDOW text = zebxi_new_empty_window(WC_TEXT, top);
    WINDOW edit = zebxi_new_empty_window(WC_EDIT, top);
    WINDOW print = zebxi_new_empty_window(W_PRINT, nullptr);
    record(top)->part.window.menubar = reinterpret_cast<zeb::WidgetRef>(top);
    // Carries both the magic and a top-level kind, so a function that trusted the contents would
    // call it drawable. Every column expects FALSE.
    long stranger[16] = {WINDOW_MAGIC, WK_TOPLEVEL};

    struct Row {
        const char* name;
        WINDOW win;
        BOOLEAN drawable, list, focusable, pixmap, clearable, menu;
    };
    const Row rows[] = {
        {"top", top, TRUE, FALSE, TRUE, FALSE, TRUE, TRUE},
        {"task", task, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"child", child, TRUE, FALSE, TRUE, FALSE, TRUE, FALSE},
        {"pixmap", pixmap, TRUE, FALSE, FALSE, TRUE, TRUE, FALSE},
        {"print", print, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"combo", list, FALSE, TRUE, TRUE, FALSE, FALSE, FALSE},
        {"static text", text, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"edit", edit, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE},
        {"stranger", reinterpret_cast<WINDOW>(stranger), FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
    };
    for (const Row& r : rows) {
        // Adds the row's name to a failure message, as the checks are the same for each row.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(zebk_vobj_is_drawable(r.win), r.drawable);
        EXPECT_EQ(zebk_win_is_drawable(r.win), r.drawable);
        EXPECT_EQ(zebk_vobj_is_list(r.win), r.list);
        EXPECT_EQ(zebk_vobj_is_focusable(r.win), r.focusable);
        EXPECT_EQ(zebk_win_is_a_pixmap(r.win), r.pixmap);
        EXPECT_EQ(zebk_win_is_clearable(r.win), r.clearable);
        EXPECT_EQ(zebk_win_has_menu(r.win), r.menu);
    }
    // Static text was not focusable in the table; the text edit bit in its kind is enough to
    // change that although its type stays the same.
    record(text)->head.kind |= WK_TEXTEDIT;
    EXPECT_EQ(zebk_vobj_is_focusable(text), TRUE);

    record(top)->part.window.menubar = nullptr;
    zebk_vobj_destroy(pixmap);
    // The print window has no parent, so destroying the document would not take it along.
    zebk_vobj_destroy(print);
}

TEST_F(Records, ExtensionChainsOfTheTypesThatHaveThem)
{
    EXPECT_EQ(zebk_win_get_qel_list_head(top), &record(top)->qel_chain);
    EXPECT_EQ(zebk_win_get_qel_list_head(task), &record(task)->qel_chain);
    WINDOW button = zebxi_new_empty_window(WC_PUSHBUTTON, top);
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_win_get_qel_list_head(button), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x003498BC});
    // The same button that was just refused now has a chain: the kind bit decides, not the
    // control's type.
    record(button)->head.kind |= WK_TEXTEDIT;
    EXPECT_EQ(zebk_win_get_qel_list_head(button), &record(button)->qel_chain);
}

TEST(RectUnits, ConvertsCellsAndDialogUnits)
{
    struct Row {
        int units;
        RECT in;
        RECT out;
    };
    // A cell is 13 pixels high and 6 wide: in unit 1 top 8 gives 8 * 13 = 104 and left 4 gives 4 *
    // 6 = 24. Unit 2 counts eighths of the height and quarters of the width, so the same values
    // give 13 and 6. Unit 7 gives the same results as cells. The negative row gives -12 and -5,
    // not -13 and -6, which fits adding half the divisor before a truncating division: (-104 + 4)
    // / 8 = -12 and (-24 + 2) / 4 = -5.
    const Row rows[] = {
        {0, {8, 4, 16, 8}, {8, 4, 16, 8}},    {1, {8, 4, 16, 8}, {104, 24, 208, 48}},
        {2, {8, 4, 16, 8}, {13, 6, 26, 12}},  {7, {1, 1, 2, 3}, {13, 6, 26, 18}},
        {2, {-8, -4, 0, 0}, {-12, -5, 0, 0}},
    };
    for (const Row& r : rows) {
        RECT rect = r.in;
        zebk_rect_to_pixels(&rect, r.units);
        EXPECT_EQ(rect.top, r.out.top) << "units " << r.units;
        EXPECT_EQ(rect.left, r.out.left) << "units " << r.units;
        EXPECT_EQ(rect.bottom, r.out.bottom) << "units " << r.units;
        EXPECT_EQ(rect.right, r.out.right) << "units " << r.units;
    }
    zeb::test::ErrorCapture errors;
    // Bottom 5 lies above top 10. The rectangle is reported and its top stays 10 instead of
    // becoming 130.
    RECT upside_down{10, 0, 5, 4};
    zebk_rect_to_pixels(&upside_down, 1);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x0034970E});
    EXPECT_EQ(upside_down.top, 10);
}

// Gives distinct non-null handles that are compared but never used as real palettes.
PALETTE fake_palette(int n)
{
    return reinterpret_cast<PALETTE>(static_cast<std::uintptr_t>(0x1000 + n));
}

PALETTE palette_of(WINDOW win)
{
    // Starts from a value no test sets, so a call that returned TRUE without storing an answer
    // would be noticed.
    PALETTE found = fake_palette(99);
    EXPECT_EQ(zebk_vobj_get_palet(win, &found), TRUE);
    return found;
}

TEST_F(Records, PaletteOfTheNearestWindowAboveThatHasOne)
{
    WINDOW child = zebxi_new_empty_window(W_PLAIN, top);
    WINDOW button = zebxi_new_empty_window(WC_PUSHBUTTON, child);
    WINDOW pixmap = zebxi_new_empty_window(W_PIXMAP, child);
    WINDOW in_pixmap = zebxi_new_empty_window(W_PLAIN, pixmap);

    zebk_vobj_set_palet(top, fake_palette(1));
    zebk_vobj_set_palet(button, fake_palette(2));  // ignored: not a window that keeps one
    // The search goes from the button past the child window, which has none yet, to the document's
    // palette 1.
    EXPECT_EQ(palette_of(button), fake_palette(1));
    zebk_vobj_set_palet(pixmap, fake_palette(3));
    // A pixmap does count as a keeper of a palette, so the search from inside it stops there and
    // never reaches the document.
    EXPECT_EQ(palette_of(in_pixmap), fake_palette(3));
    // A child window's own palette does not count for what is inside it.
    zebk_vobj_set_palet(child, fake_palette(4));
    EXPECT_EQ(palette_of(button), fake_palette(1));
    // Asking without a window still succeeds, and the answer is a null palette.
    EXPECT_EQ(palette_of(nullptr), nullptr);

    // What is inside a pixmap goes with it.
    zebk_vobj_destroy(pixmap);
    EXPECT_FALSE(zeb::zebxi_any_is_valid(in_pixmap));
}

std::vector<long> members(SLIST list)
{
    // Collects the data of the elements from first to last, so a test can compare contents and
    // order in one step.
    std::vector<long> found;
    for (SLIST_ELT* e = zebv_slist_get_first(list); e != nullptr;
         e = zebv_slist_get_next(list, e)) {
        long data = 0;
        EXPECT_STREQ(zebv_slist_get(list, e, &data), "");
        found.push_back(data);
    }
    return found;
}

// Each member goes to the front in list order, and lists hold the newest first: so the list
// shows the oldest control first, the controls ahead of the child windows.
TEST_F(Records, WindowListHasControlsAheadOfChildrenOldestFirst)
{
    // Children and scroll bars are created in turn, so plain creation order would not pass for the
    // grouped order expected below.
    WINDOW first_child = zebxi_new_empty_window(W_PLAIN, top);
    WINDOW first_bar = zebxi_new_empty_window(WC_HSCROLL, top);
    WINDOW second_child = zebxi_new_empty_window(W_NO_BORDER, top);
    WINDOW second_bar = zebxi_new_empty_window(WC_VSCROLL, top);

    SLIST list = zebk_win_list_wins(top, 0, TRUE);
    ASSERT_NE(list, nullptr);
    // The list stores each window pointer as a long, so the expected values are cast the same way.
    const auto as_data = [](WINDOW w) { return reinterpret_cast<long>(w); };
    EXPECT_EQ(members(list), (std::vector<long>{as_data(first_bar), as_data(second_bar),
                                                as_data(first_child), as_data(second_child)}));
    // The caller owns the list; the windows named in it stay alive until the fixture destroys the
    // document.
    zebv_slist_destroy(list);
}

}  // namespace
