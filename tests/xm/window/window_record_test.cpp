// Window records as the constructor makes them, and the lists that hold them; no display.
#include <gtest/gtest.h>

#include <vector>

#include "core/memory/live.h"
#include "native/screen/screen.h"
#include "tests/support/errors.h"
#include "xm/window/create.h"
#include "xm/window/decoration.h"
#include "xm/window/task_window.h"
#include "zeb/registry.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::WindowRecord;

// The windows that a new record can be made under.
struct Parents {
    WINDOW screen = zeb::zebxi_new_empty_window(W_SCREEN, nullptr);
    WINDOW task = zeb::zebxi_new_empty_window(W_TASK, screen);
    WINDOW doc = zeb::zebxi_new_empty_window(W_DOC, task);
    WINDOW child = zeb::zebxi_new_empty_window(W_NO_BORDER, doc);
    WINDOW pixmap = zeb::zebxi_new_empty_window(W_PIXMAP, nullptr);
    WINDOW dialog = zeb::zebxi_new_empty_window(W_MODAL, nullptr);
    WINDOW control = zeb::zebxi_new_empty_window(WC_PUSHBUTTON, doc);
};

enum class Under { none, screen, task, doc, child, pixmap, dialog, control };

WINDOW pick(const Parents& p, Under under)
{
    switch (under) {
        case Under::none:
            return nullptr;
        case Under::screen:
            return p.screen;
        case Under::task:
            return p.task;
        case Under::doc:
            return p.doc;
        case Under::child:
            return p.child;
        case Under::pixmap:
            return p.pixmap;
        case Under::dialog:
            return p.dialog;
        case Under::control:
            return p.control;
    }
    return nullptr;
}

struct KindCase {
    int type;
    Under parent;
    long kind;       // 0: refused
    MSG_ID refusal;  // the fatal message of a refusal
};

constexpr KindCase kKindCases[] = {
    {W_DOC, Under::task, WK_TOPLEVEL, 0},         {W_DBL, Under::screen, WK_TOPLEVEL, 0},
    {W_DOC, Under::doc, 0, 0x003493B2},           {W_PLAIN, Under::task, WK_TOPLEVEL, 0},
    {W_PLAIN, Under::doc, WK_CHILD, 0},           {W_PLAIN, Under::pixmap, WK_CHILD, 0},
    {W_PLAIN, Under::dialog, 0, 0x003493B7},      {W_MODAL_DOC, Under::dialog, WK_CHILD, 0},
    {W_MODAL_DOC, Under::control, 0, 0x003493B7}, {W_PRINT, Under::none, WK_PRINT, 0},
    {W_TASK, Under::screen, WK_TASK, 0},          {W_TASK, Under::none, WK_TASK, 0},
    {W_TASK, Under::doc, 0, 0x003493AD},          {W_SCREEN, Under::task, 0, 0x003493A8},
    {W_NO_BORDER, Under::child, WK_CHILD, 0},     {W_NO_BORDER, Under::dialog, WK_CHILD, 0},
    {W_NO_BORDER, Under::task, 0, 0x003493BC},    {WC_NOTEBOOK, Under::doc, WK_CHILD, 0},
    {WC_NOTEBOOK, Under::dialog, 0, 0x003493BC},  {W_PIXMAP, Under::control, WK_PIXMAP, 0},
    {W_MODELESS, Under::doc, WK_DIALOG, 0},       {WC_EDIT, Under::dialog, WK_CONTROL, 0},
    {WC_HTML, Under::doc, WK_CONTROL, 0},         {W_NONE, Under::doc, 0, 0x003493C1},
    {WC_TEXTEDIT, Under::doc, 0, 0x003493C1},     {27, Under::doc, 0, 0x003493C1},
};

TEST(WindowRecord, KindFollowsTypeAndParentOrTheRecordIsRefused)
{
    const Parents parents;
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " under " << int(c.parent));
        zeb::test::ErrorCapture errors;
        WINDOW win = zeb::zebxi_new_empty_window(c.type, pick(parents, c.parent));
        if (c.kind == 0) {
            EXPECT_EQ(win, nullptr);
            EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{c.refusal});
            continue;
        }
        ASSERT_NE(win, nullptr);
        EXPECT_TRUE(errors.seen().empty());
        EXPECT_EQ(record(win)->head.kind, c.kind);
        EXPECT_EQ(record(win)->head.magic, WINDOW_MAGIC);
        EXPECT_EQ(record(win)->type, c.type);
    }
}

TEST(WindowRecord, EveryRecordIsLiveRegisteredAndHasItsSideBlock)
{
    const Parents p;
    WINDOW print = zeb::zebxi_new_empty_window(W_PRINT, p.doc);
    for (WINDOW win : {p.screen, p.task, p.doc, p.child, p.pixmap, p.dialog, p.control, print}) {
        EXPECT_TRUE(zeb::live::contains(win, zeb::live::Kind::window));
        EXPECT_TRUE(zebv_vobj_is_valid(win));
        ASSERT_NE(record(win)->side_block, nullptr);
    }
    // Print and screen windows have no parent, whatever the caller named.
    EXPECT_EQ(record(print)->head.parent, nullptr);
    EXPECT_EQ(record(p.doc)->head.parent, p.task);
}

TEST(WindowRecord, DefaultsOfEachKind)
{
    const Parents p;
    const WindowRecord& doc = *record(p.doc);
    EXPECT_EQ(doc.part.window.hscroll_zero_proportion, 1);
    EXPECT_EQ(doc.part.window.vscroll_zero_proportion, 1);
    EXPECT_EQ(doc.xor_color, COLOR_WHITE);
    EXPECT_EQ(record(p.child)->xor_color, COLOR_WHITE);
    EXPECT_EQ(record(p.pixmap)->xor_color, COLOR_WHITE);
    EXPECT_EQ(record(p.task)->xor_color, 0U);
    EXPECT_EQ(record(p.control)->part.control.id, -1);
    EXPECT_EQ(record(p.control)->part.control.mnemonic_position, -1);
    // A new window's caret is hidden by the application until it shows it.
    EXPECT_EQ(doc.caret.hide_bits & 1, 1);
    EXPECT_EQ(record(p.dialog)->caret.hide_bits & 1, 1);
    EXPECT_EQ(record(p.pixmap)->caret.hide_bits, 0);
}

TEST(WindowRecord, ColourComponentsAcceptedByType)
{
    const Parents p;
    const std::pair<int, long> masks[] = {
        {WC_PUSHBUTTON, 0x9E}, {WC_RADIOBUTTON, 0x9A}, {WC_CHECKBOX, 0x9A},   {WC_HSCROLL, 0x54},
        {WC_VSCROLL, 0x54},    {WC_EDIT, 0x16},        {WC_TEXT, 0x0A},       {WC_GROUPBOX, 0x0A},
        {WC_ICON, 0x0A},       {WC_LBOX, 0x5E},        {WC_LISTBUTTON, 0x5E}, {WC_LISTEDIT, 0x5E},
        {WC_NOTEBOOK, 0x2E},   {WC_HTML, 0xFE},        {W_DOC, 0xFE},         {W_MODAL, 0xFE},
    };
    for (const auto& [type, allowed] : masks) {
        WINDOW win = zeb::zebxi_new_empty_window(type, type == W_DOC ? p.task : p.doc);
        ASSERT_NE(win, nullptr) << type;
        EXPECT_EQ(record(win)->colors.allowed, allowed) << type;
    }
}

std::vector<WindowRecord*> members(WindowRecord* head)
{
    std::vector<WindowRecord*> list;
    for (WindowRecord* w = head; w != nullptr; w = w->next)
        list.push_back(w);
    return list;
}

TEST(WindowRecord, EachKindJoinsItsListAtTheHead)
{
    const Parents p;
    WINDOW second_doc = zeb::zebxi_new_empty_window(W_DOC, p.task);
    WINDOW notebook = zeb::zebxi_new_empty_window(WC_NOTEBOOK, p.doc);
    WINDOW plain = zeb::zebxi_new_empty_window(W_PLAIN, p.doc);
    EXPECT_EQ(members(zeb::xm_list_topwin),
              (std::vector<WindowRecord*>{record(second_doc), record(p.doc)}));
    EXPECT_EQ(members(zeb::zebxi_get_dialog_list()),
              (std::vector<WindowRecord*>{record(p.dialog)}));
    EXPECT_EQ(members(zeb::xm_list_pixmap), (std::vector<WindowRecord*>{record(p.pixmap)}));
    EXPECT_EQ(members(record(p.doc)->control_list),
              (std::vector<WindowRecord*>{record(notebook), record(p.control)}));
    EXPECT_EQ(members(record(p.doc)->child_list),
              (std::vector<WindowRecord*>{record(plain), record(p.child)}));
    for (WINDOW none : {p.screen, p.task})
        EXPECT_EQ(record(none)->list_link, nullptr);
}

TEST(WindowRecord, DetachKeepsTheOrderOfTheOthersAndKnowsARecordOutOfItsList)
{
    const Parents p;
    std::vector<WINDOW> controls;
    controls.reserve(4);
    for (int i = 0; i < 4; ++i)
        controls.push_back(zeb::zebxi_new_empty_window(WC_CHECKBOX, p.child));
    WindowRecord& head = *record(controls[3]);
    WindowRecord& middle = *record(controls[1]);
    WindowRecord& tail = *record(controls[0]);

    EXPECT_TRUE(zeb::detach(middle));
    EXPECT_FALSE(zeb::detach(middle));
    EXPECT_TRUE(zeb::detach(head));
    EXPECT_EQ(members(record(p.child)->control_list),
              (std::vector<WindowRecord*>{record(controls[2]), &tail}));
    EXPECT_TRUE(zeb::detach(tail));
    EXPECT_EQ(members(record(p.child)->control_list),
              (std::vector<WindowRecord*>{record(controls[2])}));
    zeb::push_front(*zeb::home_list(middle), middle);
    EXPECT_EQ(members(record(p.child)->control_list),
              (std::vector<WindowRecord*>{&middle, record(controls[2])}));
}

TEST(WindowRecord, NoScreenIsCurrentWithoutMultiScreenSupport)
{
    const Parents p;
    EXPECT_EQ(record(p.doc)->screen, 0);
    EXPECT_EQ(zeb::zebxi_screen_handle_of_window(p.doc), 0);
    EXPECT_EQ(zeb::zebxi_screen_handle_of_window(nullptr), 0);
    EXPECT_EQ(zeb::zebxi_set_screen_from_handle(2), 0);
    EXPECT_EQ(zeb::zebxi_set_window_creation_screen(5), 0);
    EXPECT_EQ(zeb::zeb_current_screen_handle, 0);
}

TEST(WindowCreation, RefusedDefinitionsReportTheirCheckAndMakeNothing)
{
    const Parents p;
    struct Refusal {
        int type;
        WINDOW parent;
        long flags;
        MSG_ID id;
    };
    const Refusal refusals[] = {
        {W_DOC, p.control, 0, 0x00349402},  {W_DOC, p.pixmap, 0, 0x00349402},
        {W_PLAIN, p.dialog, 0, 0x00349402}, {W_DOC, p.task, WIN_FLAG_ICONIZED, 0x00349420},
        {W_MODAL, p.task, 0, 0x00349434},   {W_PIXMAP, p.doc, 0, 0x00349434},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.id);
        win_def defs[2]{};
        defs[0].type = r.type;
        defs[0].rect = RECT{0, 0, 100, 100};
        defs[0].u.win.flags = r.flags;
        zeb::test::ErrorCapture errors;
        const auto before = members(zeb::xm_list_topwin).size();
        const auto dialogs = members(zeb::xm_list_dialog).size();
        EXPECT_EQ(zebk_win_create_def(defs, r.parent, 0, nullptr, nullptr), nullptr);
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{r.id});
        EXPECT_EQ(members(zeb::xm_list_topwin).size(), before);
        EXPECT_EQ(members(zeb::xm_list_dialog).size(), dialogs);
    }
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_win_create(W_DOC, nullptr, "", 0, p.control, 0, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x003493DA});
}

// The shell of a placed window goes where the frame must start for the client area to land
// at the position asked for.
TEST(WindowCreation, PlacedShellMakesRoomForTheDecoration)
{
    task_menu_height = 30;
    const RECT outer{100, 50, 300, 250};
    struct Placement {
        bool resizable;
        bool with_menubar;
        bool titled;
        int x;
        int y;
    };
    const Placement placements[] = {
        {true, true, true, 40, 42},
        {true, false, true, 40, 72},
        {false, true, true, 45, 47},
        {false, false, false, 45, 95},
    };
    for (const Placement& p : placements) {
        const zeb::ShellPosition at =
            zeb::placed_shell_position(outer, p.resizable, p.with_menubar, p.titled);
        EXPECT_EQ(at.x, p.x);
        EXPECT_EQ(at.y, p.y);
    }
    const zeb::ShellPosition corner =
        zeb::placed_shell_position(RECT{5, 3, 50, 50}, true, true, true);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
}

TEST(TaskWindow, MenuBarRoomAndPlacementFromTheTitle)
{
    EXPECT_EQ(zeb::task_menu_min_width(""), 65);
    EXPECT_EQ(zeb::task_menu_min_width("Tasks"), 115);
    EXPECT_EQ(zeb::task_window_x(640, 200, 115), 220);
    EXPECT_EQ(zeb::task_window_x(640, 100, 300), 170);
    // A bar wider than the screen puts the shell at the 16-bit wrap of its negative position.
    EXPECT_EQ(zeb::task_window_x(100, 300, 0), 65436);
}

}  // namespace
