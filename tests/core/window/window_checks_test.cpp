// What a window definition must satisfy before a window is made of it, and the walk over a
// window's children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window/record.h"
#include "core/window/resource_window.h"
#include "tests/support/errors.h"
#include "tests/support/window_records.h"
#include "xm/app/attributes.h"
#include "xm/window/task_window.h"
#include "zeb/win.h"

namespace {

constexpr MSG_ID kInvalidFontHandle = 0x01220003;
constexpr MSG_ID kIncorrectWindowType = 0x01230001;
constexpr MSG_ID kFailedToCreateWindow = 0x01520002;
constexpr MSG_ID kFailedToFindResource = 0x01530003;
constexpr MSG_ID kApiMarksOutOfSync = 0x01830008;

// Makes bare window records without a window system: a screen, and a task and a document window
// under it. The two globals are pointed at them so that code which looks for the screen or the
// task window finds these records.
class WindowChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        zeb::zebxi_init_sys_attr_table();
        screen = zeb::test::make_window(WK_SCREEN, W_SCREEN);
        task = zeb::test::make_window(WK_TASK, W_TASK, screen);
        doc = zeb::test::make_window(WK_TOPLEVEL, W_DOC, screen);
        xm_screen_win = screen;
        xm_task_win = task;
    }

    WINDOW screen = nullptr;
    WINDOW task = nullptr;
    WINDOW doc = nullptr;
};

// Names one of the fixture's windows in a table row; the loop turns it into the handle.
enum class Parent { screen, task, doc };

// One combination and its expected answer: 0 when the window may be created, otherwise the id of
// the message that explains the refusal.
struct FlagCase {
    int type;
    Parent parent;
    long flags;
    MSG_ID answer;
};

// Rows differ from a neighbour in one thing, to show what decides. 0x200 passes alone but not with
// a horizontal scroll bar; an iconized window may be iconizable but not invisible; W_PLAIN may
// have a horizontal scroll bar under doc but not under the task window. Types that cannot be made
// this way are refused as a wrong type even with no flags at all.
TEST_F(WindowChecks, CreationFlagsSuitTheTypeAndParent)
{
    const FlagCase cases[] = {
        {W_DOC, Parent::screen, WIN_FLAG_RESIZE | WIN_FLAG_CLOSE | WIN_FLAG_VSCROLL, 0},
        {W_DOC, Parent::screen, 0x200 | WIN_FLAG_HSCROLL, kFailedToCreateWindow},
        {W_DOC, Parent::screen, 0x200, 0},
        {W_DOC, Parent::screen, WIN_FLAG_ICONIZED | WIN_FLAG_ICONIZABLE, 0},
        {W_DOC, Parent::screen, WIN_FLAG_ICONIZED | WIN_FLAG_INVISIBLE, kFailedToCreateWindow},
        {W_DOC, Parent::screen, WIN_FLAG_ICONIZED | 0x1000, kFailedToCreateWindow},
        {W_PLAIN, Parent::doc, WIN_FLAG_HSCROLL, 0},
        {W_PLAIN, Parent::task, WIN_FLAG_HSCROLL, kFailedToCreateWindow},
        {W_PLAIN, Parent::screen, WIN_FLAG_NO_MENUBAR | WIN_FLAG_DISABLED, 0},
        {W_DBL, Parent::doc, WIN_FLAG_VSCROLL, kFailedToCreateWindow},
        {W_DBL, Parent::doc, WIN_FLAG_INVISIBLE, 0},
        {W_NO_BORDER, Parent::task, 0, kFailedToCreateWindow},
        {W_NO_BORDER, Parent::screen, 0, kFailedToCreateWindow},
        {W_NO_BORDER, Parent::doc, WIN_FLAG_INVISIBLE | WIN_FLAG_NO_MENUBAR, 0},
        {W_NO_BORDER, Parent::doc, WIN_FLAG_RESIZE, kFailedToCreateWindow},
        {W_MODAL_DOC, Parent::screen, WIN_FLAG_PLACE | WIN_FLAG_NO_MODAL_LOOP, 0},
        {W_MODAL_DOC, Parent::screen, WIN_FLAG_CLOSE, kFailedToCreateWindow},
        {W_NONE, Parent::doc, 0, kIncorrectWindowType},
        {W_PRINT, Parent::doc, 0, kIncorrectWindowType},
        {W_TASK, Parent::doc, 0, kIncorrectWindowType},
        {W_PIXMAP, Parent::doc, 0, kIncorrectWindowType},
        {W_MODAL, Parent::doc, 0, kIncorrectWindowType},
        {WC_PUSHBUTTON, Parent::doc, 0, kIncorrectWindowType},
    };
    for (const FlagCase& c : cases) {
        const WINDOW parent = c.parent == Parent::screen ? screen
                              : c.parent == Parent::task ? task
                                                         : doc;
        EXPECT_EQ(zebv_win_check_flags(c.type, parent, c.flags), c.answer)
            << "type " << c.type << " flags 0x" << std::hex << c.flags;
    }
}

// A definition of one window and one push button.
struct Definition {
    // Zeroed first, so fonts start out null and the third entry stays empty behind the window and
    // its button.
    win_def entries[3]{};
    Definition(int type, long flags)
    {
        // The flags go into the union member for ordinary windows; the button keeps its zeros.
        entries[0].type = type;
        entries[0].u.win.flags = flags;
        entries[1].type = WC_PUSHBUTTON;
    }
};

// The definition is rewritten in place, depending on the parent. W_PLAIN with a vertical scroll
// bar under a dialog becomes W_NO_BORDER with flags 0x810, so the flags it came with are replaced,
// not added to. W_MODAL_DOC is kept under a dialog but converted under a notebook. A refused
// definition keeps its type and flags, as the last four rows show.
TEST_F(WindowChecks, DefinitionsBecomeBorderlessChildrenUnderDialogsAndNotebooks)
{
    struct Case {
        long kind;
        int parent_type;
        int type;
        long flags;
        MSG_ID answer;
        int fitted_type;
        long fitted_flags;
    };
    const Case cases[] = {
        {WK_TOPLEVEL, W_DOC, W_PLAIN, WIN_FLAG_VSCROLL, 0, W_PLAIN, WIN_FLAG_VSCROLL},
        {WK_DIALOG, W_MODAL, W_PLAIN, WIN_FLAG_VSCROLL, 0, W_NO_BORDER, 0x810},
        {WK_DIALOG, W_MODELESS, W_DOC, WIN_FLAG_RESIZE, 0, W_NO_BORDER, 0x810},
        {WK_DIALOG, W_MODAL, W_MODAL_DOC, WIN_FLAG_PLACE, 0, W_MODAL_DOC, WIN_FLAG_PLACE},
        {WK_CHILD, WC_NOTEBOOK, W_MODAL_DOC, 0, 0, W_NO_BORDER, 0x810},
        {WK_CHILD | WK_TEXTEDIT, W_NO_BORDER, W_PLAIN, 0, kIncorrectWindowType, W_PLAIN, 0},
        {WK_CONTROL, WC_LBOX, W_PLAIN, 0, kIncorrectWindowType, W_PLAIN, 0},
        {WK_CONTROL, WC_HTML, W_PLAIN, 0, kIncorrectWindowType, W_PLAIN, 0},
        {WK_TOPLEVEL, W_DOC, W_NO_BORDER, WIN_FLAG_RESIZE, kFailedToCreateWindow, W_NO_BORDER,
         WIN_FLAG_RESIZE},
    };
    for (const Case& c : cases) {
        const WINDOW parent = zeb::test::make_window(c.kind, c.parent_type, doc);
        // Made anew for each case, because fitting changes the entries.
        Definition d(c.type, c.flags);
        EXPECT_EQ(zeb::fit_definition(d.entries, parent), c.answer) << "under " << c.parent_type;
        EXPECT_EQ(d.entries[0].type, c.fitted_type) << "under " << c.parent_type;
        EXPECT_EQ(d.entries[0].u.win.flags, c.fitted_flags) << "under " << c.parent_type;
    }
}

// Each of the two failing creations reports twice, which gives four equal ids. The first also
// takes the mark set just before it, so the unmark at the end finds none and adds the fifth id.
// Had the second call been the one to take a mark, it would have reported a mismatch of its own.
TEST_F(WindowChecks, AMissingResourceIsReportedAndTheCallersMarkGoes)
{
    zeb::test::ErrorCapture capture;
    // As a public entry point calls it: the failure takes the entry point's mark away.
    zebv_errfrm_mark_API("zeb_win_create_res");
    EXPECT_EQ(zebv_win_create_res(31999, doc, -1, nullptr, nullptr), nullptr);
    // The toolkit's own callers set no mark, and none is taken.
    EXPECT_EQ(zeb::create_resource_window(31999, doc, -1, nullptr, nullptr), nullptr);
    // No mark is left to take.
    zebv_errfrm_unmark_API();
    // The reader reports the missing window, and so does the creation.
    EXPECT_EQ(capture.ids(), (std::vector<MSG_ID>{kFailedToFindResource, kFailedToFindResource,
                                                  kFailedToFindResource, kFailedToFindResource,
                                                  kApiMarksOutOfSync}));
}

// The entry's type decides which union member holds its font, so each layout is tried: window,
// dialog, control and text edit. A null font is valid, as is a null definition. The bad handle is
// the address of a local, which was never registered as a font.
TEST_F(WindowChecks, EveryFontOfADefinitionMustBeValid)
{
    long not_a_font = 0;
    auto* const bogus = reinterpret_cast<FONT>(&not_a_font);
    Definition window(W_PLAIN, 0);
    EXPECT_EQ(zebv_win_check_fonts(window.entries), 0);
    window.entries[0].u.win.font = bogus;
    EXPECT_EQ(zebv_win_check_fonts(window.entries), kInvalidFontHandle);

    Definition dialog(W_MODAL, 0);
    dialog.entries[0].u.dlg.font = bogus;
    EXPECT_EQ(zebv_win_check_fonts(dialog.entries), kInvalidFontHandle);

    // The window's own font stays null here, so the refusal can only come from the second entry;
    // the check does not end at the window.
    Definition control(W_PLAIN, 0);
    control.entries[1].u.ctl.font = bogus;
    EXPECT_EQ(zebv_win_check_fonts(control.entries), kInvalidFontHandle);

    Definition edit(W_PLAIN, 0);
    edit.entries[1].type = WC_TEXTEDIT;
    edit.entries[1].u.tx.font = bogus;
    EXPECT_EQ(zebv_win_check_fonts(edit.entries), kInvalidFontHandle);
    EXPECT_EQ(zebv_win_check_fonts(nullptr), 0);
}

std::vector<WINDOW> visited;
// The limit arrives as the long given to the walk. With 2, the first child makes the count 1 and
// the walk goes on; the second makes it 2 and stops it. The count is the size of the shared list,
// which is not cleared here, so another walk would go on counting from it.
BOOLEAN visit_two(WINDOW child, long limit)
{
    visited.push_back(child);
    return static_cast<long>(visited.size()) < limit ? TRUE : FALSE;
}

// The third child of doc proves the stop, and the task window's child would show up if the walk
// left its parent. Being stopped by the function still counts as success; only the call without a
// function gives FALSE.
TEST_F(WindowChecks, ChildrenAreVisitedOldestFirstUntilTheFunctionSaysStop)
{
    const WINDOW first = zeb::test::make_window(WK_CHILD, W_PLAIN, doc);
    const WINDOW second = zeb::test::make_window(WK_CONTROL, WC_PUSHBUTTON, doc);
    zeb::test::make_window(WK_CHILD, W_PLAIN, doc);
    zeb::test::make_window(WK_CHILD, W_PLAIN, task);
    EXPECT_TRUE(zebv_win_enum_wins(doc, visit_two, 2, 0));
    EXPECT_EQ(visited, (std::vector<WINDOW>{first, second}));
    EXPECT_FALSE(zebv_win_enum_wins(doc, nullptr, 0, 0));
}

}  // namespace
