// Controls made from definitions and from the UID file, as the widget tree and the X server
// show them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include <Mrm/MrmPublic.h>
#include <X11/Intrinsic.h>
#include <Xm/BulletinB.h>
#include <Xm/List.h>
#include <Xm/Text.h>

#include "core/memory/live.h"
#include "native/xt/arguments.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/control/create.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "xm/window/utilities.h"
#include "zeb/ctl.h"
#include "zeb/res.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;
using zeb::test::pump_until;
namespace xt = zeb::xt;

constexpr long kControlsWindow = 500;

// Returns 0 for each event, so what the tests see comes from the toolkit and not from a program's
// handler.
long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// The returned object is built directly in the caller's variable, where it must stay for the whole
// test, as windows and widgets live in its toolkit.
zeb::test::RunningToolkit start()
{
    zeb::test::ToolkitOptions options;
    options.uid_file = CONTROLS_UID_FILE;
    return zeb::test::RunningToolkit(options);
}

// Compared for equality with the kinds found in a window, so a missing kind fails and so does an
// unexpected one. Several controls of one kind count once.
const std::set<int> kEveryKind{WC_PUSHBUTTON, WC_RADIOBUTTON, WC_CHECKBOX, WC_HSCROLL,
                               WC_VSCROLL,    WC_EDIT,        WC_TEXT,     WC_LBOX,
                               WC_LISTBUTTON, WC_LISTEDIT,    WC_GROUPBOX, WC_ICON};

std::set<int> kinds_of_controls(WINDOW win)
{
    std::set<int> kinds;
    // Controls hang on their window as a linked list through next; a window without controls gives
    // an empty set.
    for (const WindowRecord* c = zeb::record(win)->control_list; c != nullptr; c = c->next)
        kinds.insert(c->type);
    return kinds;
}

bool viewable(Display* observer, Widget widget)
{
    // Gadgets and unrealized widgets have no window of their own to ask the server about.
    if (widget == nullptr || !XtIsWidget(widget) || !XtIsRealized(widget))
        return false;
    XWindowAttributes attributes{};
    // IsViewable requires every ancestor to be mapped too, so a control inside a hidden parent
    // does not pass.
    return XGetWindowAttributes(observer, XtWindow(widget), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// Every control of the window is on the screen, as the server sees it.
void expect_all_viewable(zeb::test::RunningToolkit& toolkit, WINDOW win)
{
    Display* observer = toolkit.observer();
    auto all_viewable = [&] {
        for (const WindowRecord* c = zeb::record(win)->control_list; c != nullptr; c = c->next) {
            // Controls that their record marks as hidden are not expected on the screen.
            if (c->visible != 0 && !viewable(observer, c->main_widget))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(pump_until(all_viewable));
    // A second pass after the wait, so that a failure names the id of each control that is not
    // viewable rather than just the timeout.
    for (const WindowRecord* c = zeb::record(win)->control_list; c != nullptr; c = c->next) {
        if (c->visible != 0) {
            EXPECT_TRUE(viewable(observer, c->main_widget)) << "control " << c->part.control.id;
        }
    }
}

// Reads what the widget displays, which for a password edit is the fill characters; title_of asks
// the toolkit and gets the real text.
std::string field_text(WINDOW ctl)
{
    char* text = XmTextGetString(zeb::record(ctl)->main_widget);
    std::string copy = text != nullptr ? text : "";
    // XmTextGetString allocates its result, so it is freed after the copy; XtFree accepts null.
    XtFree(text);
    return copy;
}

std::string title_of(WINDOW ctl)
{
    char buffer[512]{};
    return zebk_vobj_get_title(ctl, buffer, sizeof buffer) != nullptr ? buffer : "";
}

WINDOW shown_document(const char* title)
{
    // Top, left, bottom, right: a window 330 pixels high and 460 wide, with room for the controls
    // the tests place in it.
    const RECT rect{40, 40, 370, 500};
    WINDOW win = zebk_win_create(W_DOC, &rect, title, 0, xm_task_win, WIN_FLAG_NO_MENUBAR, 0,
                                 quiet_handler, nullptr);
    return win;
}

WINDOW controls_from_definitions()
{
    return zebv_win_create_res(kControlsWindow, xm_task_win, 0, quiet_handler, nullptr);
}

// Returns null when the panel cannot be fetched, which the callers check before using the window.
WINDOW controls_from_uid_file()
{
    WINDOW win = shown_document("From UIL");
    Widget panel = nullptr;
    MrmType type = 0;
    if (MrmFetchWidget(zeb_hier, const_cast<char*>("uil_panel"), zeb::record(win)->client_widget,
                       &panel, &type) != MrmSUCCESS)
        return nullptr;
    // Mrm creates the panel unmanaged, and it would not appear without this call.
    XtManageChild(panel);
    return win;
}

// A modeless dialog of the program's own, as dialog creation from definitions makes one.
WINDOW make_dialog(const char* name)
{
    WINDOW win = zeb::zebxi_new_empty_window(W_MODELESS, xm_screen_win);
    WindowRecord& w = *zeb::record(win);
    // Motif returns the bulletin board and makes a dialog shell around it, so the shell is found
    // below as the board's parent and recorded as the outer widget.
    Widget board = XmCreateBulletinBoardDialog(zeb_top, const_cast<char*>(name), nullptr, 0);
    xt::Args<3> args;
    // The user data leads from the widget back to its window.
    args.set(xt::width, 300).set(xt::height, 200).set(xt::user_data, win);
    XtSetValues(board, args.list(), args.count());
    w.outer_widget = XtParent(board);
    w.main_widget = board;
    w.client_widget = board;
    w.client_width = 300;
    w.client_height = 200;
    w.enabled = 1;
    w.visible = 1;
    // Managing the board pops up its shell, so it comes after the record is complete.
    XtManageChild(board);
    return win;
}

WINDOW radio(WINDOW dialog, int id, long flags)
{
    // Rows are 30 pixels apart and repeat after six: id 1 starts at 40, ends at 65 and leaves 5
    // pixels before id 2 at 70.
    const short top = static_cast<short>(10 + 30 * (id % 6));
    win_def def{};
    def.type = WC_RADIOBUTTON;
    def.rect = RECT{top, 10, static_cast<short>(top + 25), 110};
    def.title = const_cast<char*>("choice");
    def.u.ctl.id = static_cast<short>(id);
    def.u.ctl.flags = flags;
    return zebk_ctl_create_def(&def, dialog, nullptr);
}

// Tells which form a radio button was put in; buttons of one run have the same parent widget.
Widget form_of(WINDOW ctl)
{
    return XtParent(zeb::record(ctl)->main_widget);
}

TEST(Controls, EveryKindFromDefinitionsIsMadeAndShown)
{
    auto toolkit = start();
    WINDOW win = controls_from_definitions();
    ASSERT_NE(win, nullptr);
    // Every kind must have come out of the definitions before single controls are looked at by id.
    EXPECT_EQ(kinds_of_controls(win), kEveryKind);
    expect_all_viewable(toolkit, win);

    WINDOW push = zebk_win_get_ctl(win, 1);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(zeb::record(push)->type, WC_PUSHBUTTON);
    EXPECT_EQ(zeb::record(push)->part.control.mnemonic_position, 0);
    EXPECT_STREQ(XtName(zeb::record(push)->main_widget), "Push");
    EXPECT_NE(zebk_ctl_is_checked(zebk_win_get_ctl(win, 2)), FALSE);
    EXPECT_EQ(zeb::record(zebk_win_get_ctl(win, 13))->part.control.icon_id, 700);
    EXPECT_EQ(zeb::record(zebk_win_get_ctl(win, 11))->type, WC_LISTEDIT);

    // A password edit shows one fill for each character and keeps the real text.
    WINDOW password = zebk_win_get_ctl(win, 7);
    // One star for each of the six letters of "secret".
    EXPECT_EQ(field_text(password), "******");
    EXPECT_EQ(title_of(password), "secret");
    EXPECT_EQ(field_text(zebk_win_get_ctl(win, 6)), "plain text");

    // Only a titled group box has a title label.
    Widget label = nullptr;
    Widget frame = nullptr;
    EXPECT_TRUE(zebk_app_escape(ESC_GROUPBOX_WIDGET, zebk_win_get_ctl(win, 12), &label, &frame));
    EXPECT_NE(label, nullptr);
    EXPECT_EQ(frame, zeb::record(zebk_win_get_ctl(win, 12))->main_widget);
    // The label is still set from the titled box, so the null checked next must have been written
    // by this call.
    EXPECT_TRUE(zebk_app_escape(ESC_GROUPBOX_WIDGET, zebk_win_get_ctl(win, 14), &label, &frame));
    EXPECT_EQ(label, nullptr);

    // A display-only list is known by its record once its scrolled window's mark is spent.
    WINDOW shown = zebk_win_get_ctl(win, 15);
    EXPECT_NE(zebk_vobj_get_flags(shown) & CTL_FLAG_DISPLAY_ONLY, 0);
    // The mark was on the scrolled window, the list's parent, and is cleared by now; the flag in
    // the control's record remains.
    EXPECT_EQ(xt::get(XtParent(zeb::record(shown)->main_widget), xt::user_data), nullptr);
    EXPECT_EQ(xt::get(zeb::record(shown)->main_widget, xt::selection_policy), XmSINGLE_SELECT);
    // An ordinary list in the same window does not have the flag, so it is not simply set for all
    // lists.
    EXPECT_EQ(zebk_vobj_get_flags(zebk_win_get_ctl(win, 9)) & CTL_FLAG_DISPLAY_ONLY, 0);
}

TEST(Controls, EveryKindFromTheUidFileIsMadeAndShown)
{
    auto toolkit = start();
    WINDOW win = controls_from_uid_file();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(kinds_of_controls(win), kEveryKind);
    expect_all_viewable(toolkit, win);

    EXPECT_EQ(zeb::record(zebk_win_get_ctl(win, 102))->type, WC_RADIOBUTTON);
    EXPECT_EQ(zeb::record(zebk_win_get_ctl(win, 103))->type, WC_CHECKBOX);
    EXPECT_EQ(zeb::record(zebk_win_get_ctl(win, 110))->type, WC_LISTBUTTON);
    EXPECT_EQ(zeb::record(zebk_win_get_ctl(win, 111))->type, WC_LISTEDIT);
    // The label carried its icon id before the record replaced it.
    EXPECT_EQ(zeb::record(zebk_win_get_ctl(win, 113))->part.control.icon_id, 700);
    // A list button is made of several widgets, and its record must know each of them for later
    // calls to reach the parts.
    const WindowRecord& combo = *zeb::record(zebk_win_get_ctl(win, 110));
    EXPECT_NE(combo.part.control.text_field, nullptr);
    EXPECT_NE(combo.part.control.arrow_button, nullptr);
    EXPECT_NE(combo.part.control.popup_list, nullptr);
    EXPECT_NE(zeb::record(zebk_win_get_ctl(win, 112))->part.control.title_label, nullptr);
}

TEST(Controls, APasswordEditFromTheUidFileShowsFillCharacters)
{
    auto toolkit = start();
    WINDOW win = controls_from_uid_file();
    ASSERT_NE(win, nullptr);
    WINDOW password = zebk_win_get_ctl(win, 107);
    ASSERT_NE(password, nullptr);
    // The flag has to be in the record as well, because the fill characters alone do not show how
    // the control was classified.
    EXPECT_NE(zeb::record(password)->head.flags & CTL_FLAG_PASSWORD, 0);
    EXPECT_EQ(field_text(password), "******");
    EXPECT_EQ(title_of(password), "secret");
}

TEST(Controls, APasswordKeepsAtMost255Characters)
{
    auto toolkit = start();
    WINDOW win = shown_document("Password");
    // Of 300 characters 45 are dropped, and the text shown and the text kept must be cut at the
    // same place.
    const std::string long_title(300, 'p');
    const RECT rect{10, 10, 40, 200};
    WINDOW ctl =
        zebk_ctl_create(WC_EDIT, &rect, long_title.c_str(), win, CTL_FLAG_PASSWORD, nullptr, 20);
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ(field_text(ctl), std::string(255, '*'));
    EXPECT_EQ(title_of(ctl), std::string(255, 'p'));
}

TEST(Controls, SizesFollowTheRectangle)
{
    auto toolkit = start();
    WINDOW win = shown_document("Sizes");
    struct Case {
        int type;
        short height;
        bool tight;
    };
    // Labels 19 pixels high or less lose their vertical margin.
    const Case cases[] = {{WC_PUSHBUTTON, 19, true}, {WC_PUSHBUTTON, 20, false},
                          {WC_CHECKBOX, 19, true},   {WC_CHECKBOX, 20, false},
                          {WC_TEXT, 19, true},       {WC_TEXT, 20, false}};
    int id = 40;
    for (const Case& c : cases) {
        // The height is bottom minus top: a height of 19 gives 10 to 29.
        const RECT rect{10, 10, static_cast<short>(10 + c.height), 120};
        // The ids run from 41 to 46, so no control shares an id with another.
        WINDOW ctl = zebk_ctl_create(c.type, &rect, "label", win, 0, nullptr, ++id);
        ASSERT_NE(ctl, nullptr);
        const Dimension margin = xt::get(zeb::record(ctl)->main_widget, xt::margin_height);
        // Checked both ways: tight labels must have no margin, and the others must keep one.
        EXPECT_EQ(margin == 0, c.tight) << "type " << c.type << ", height " << c.height;
    }

    // A list too small for a row still shows one, and is never narrower than 10 pixels.
    const RECT tiny{10, 10, 15, 13};
    WINDOW list = zebk_ctl_create(WC_LBOX, &tiny, "tiny", win, 0, nullptr, 60);
    ASSERT_NE(list, nullptr);
    Widget widget = zeb::record(list)->main_widget;
    EXPECT_EQ(xt::get(widget, xt::visible_item_count), 1);
    EXPECT_EQ(xt::get(widget, xt::width), 10);
}

TEST(Controls, TheNewestOfARepeatedIdIsFound)
{
    auto toolkit = start();
    WINDOW win = shown_document("Ids");
    const RECT rect{10, 10, 35, 100};
    WINDOW first = zebk_ctl_create(WC_PUSHBUTTON, &rect, "first", win, 0, nullptr, 30);
    WINDOW second = zebk_ctl_create(WC_CHECKBOX, &rect, "second", win, 0, nullptr, 30);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(second, first);
    // Both controls have id 30 and both stay alive; the lookup gives the one created last, and an
    // id not in use gives null.
    EXPECT_EQ(zebk_win_get_ctl(win, 30), second);
    EXPECT_EQ(zebk_win_get_ctl(win, 31), nullptr);
}

TEST(Controls, AnIconMissingFromTheUidFileIsFatal)
{
    auto toolkit = start();
    WINDOW win = shown_document("Icons");
    win_def def{};
    def.type = WC_ICON;
    def.rect = RECT{10, 10, 50, 50};
    def.u.ctl.id = 70;
    def.u.ctl.icon_id = 999;
    // Records the fatal error, so the test can go on and create another icon.
    const zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_ctl_create_def(&def, win, nullptr), nullptr);
    ASSERT_EQ(errors.seen().size(), 1U);
    EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
    // The same definition with an icon that exists succeeds, so the icon id alone caused the
    // failure and the window is still usable.
    def.u.ctl.icon_id = 700;
    EXPECT_NE(zebk_ctl_create_def(&def, win, nullptr), nullptr);
}

// The group flag on the first button opens a run, b joins it without the flag, and the flag on c
// closes it with c still inside. So d lands in a form of its own, directly under the dialog's
// client widget.
TEST(RadioGroup, ARunSharesOneFormUntilItIsClosed)
{
    auto toolkit = start();
    WINDOW dialog = make_dialog("run");
    WINDOW a = radio(dialog, 1, CTL_FLAG_GROUP);
    WINDOW b = radio(dialog, 2, 0);
    WINDOW c = radio(dialog, 3, CTL_FLAG_GROUP);
    WINDOW d = radio(dialog, 4, 0);
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr && d != nullptr);
    EXPECT_EQ(form_of(b), form_of(a));
    EXPECT_EQ(form_of(c), form_of(a));
    EXPECT_NE(form_of(d), form_of(a));
    EXPECT_EQ(XtParent(form_of(d)), zeb::record(dialog)->client_widget);
}

TEST(RadioGroup, ARunLeftOpenEndsWithItsDialog)
{
    auto toolkit = start();
    WINDOW first = make_dialog("first");
    // One flagged button opens a run that nothing closes.
    ASSERT_NE(radio(first, 1, CTL_FLAG_GROUP), nullptr);

    // The next dialog's radio buttons start afresh, beside a dialog that still lives ...
    WINDOW second = make_dialog("second");
    // Without the flag this button would join an open run, so it shows whether the first dialog's
    // run reaches into the second.
    WINDOW alive = radio(second, 1, 0);
    ASSERT_NE(alive, nullptr);
    EXPECT_EQ(XtParent(form_of(alive)), zeb::record(second)->client_widget);
    // Opens a run again, this time in the dialog about to be destroyed.
    ASSERT_NE(radio(second, 2, CTL_FLAG_GROUP), nullptr);

    // ... and after one that is gone with its form.
    zebk_vobj_destroy(second);
    // The window may outlast the call that destroys it, so the test pumps until the registry no
    // longer lists it. The handle is only looked up there, not used as a window.
    ASSERT_TRUE(pump_until([&] { return !zeb::live::contains(second, zeb::live::Kind::window); }));
    WINDOW third = make_dialog("third");
    WINDOW fresh = radio(third, 1, 0);
    ASSERT_NE(fresh, nullptr);
    // Had the old run survived, this button would be placed in a form that went away with the
    // second dialog.
    EXPECT_EQ(XtParent(form_of(fresh)), zeb::record(third)->client_widget);
}

TEST(Escapes, AnswerForTheControlsTheyKnow)
{
    auto toolkit = start();
    WINDOW win = controls_from_definitions();
    ASSERT_NE(win, nullptr);
    WINDOW push = zebk_win_get_ctl(win, 1);
    WINDOW drop_down = zebk_win_get_ctl(win, 10);

    // A push button has no parts: the out values stay as they were.
    auto* untouched = reinterpret_cast<Widget>(0x1);
    Widget field = untouched;
    Widget list = untouched;
    Widget arrow = untouched;
    Widget client = untouched;
    EXPECT_FALSE(zebk_app_escape(ESC_LISTBUTTON_WIDGETS, push, &field, &list, &arrow, &client));
    EXPECT_EQ(field, untouched);
    EXPECT_EQ(client, untouched);
    // Null may be passed for a part that is not wanted: the others are filled in, and arrow keeps
    // its mark.
    EXPECT_TRUE(
        zebk_app_escape(ESC_LISTBUTTON_WIDGETS, drop_down, &field, &list, nullptr, &client));
    const WindowRecord& d = *zeb::record(drop_down);
    EXPECT_EQ(field, d.part.control.text_field);
    EXPECT_EQ(list, d.part.control.popup_list);
    EXPECT_EQ(arrow, untouched);
    EXPECT_EQ(client, d.client_widget);
    // Only a group box can be lowered; the push button gets FALSE and control 12 gets TRUE.
    EXPECT_FALSE(zebk_app_escape(ESC_GROUPBOX_LOWER, push));
    EXPECT_TRUE(zebk_app_escape(ESC_GROUPBOX_LOWER, zebk_win_get_ctl(win, 12)));

    // The background reaches the control's widget; an invalid control is refused quietly.
    const zeb::test::ErrorCapture errors;
    EXPECT_TRUE(zebk_app_escape(ESC_CTL_SET_BACK_COLOR, push, COLOR{0x00FF00}));
    EXPECT_FALSE(zebk_app_escape(ESC_CTL_SET_BACK_COLOR, nullptr, COLOR{0x00FF00}));
    // Checked before the unknown escape below, which does record an error.
    EXPECT_TRUE(errors.seen().empty());

    WINDOW focus = win;
    Widget focus_widget = untouched;
    // The window and its widget come back through the pointers, and the window must agree with
    // what the screen reports as the focus.
    EXPECT_TRUE(zebk_app_escape(ESC_FOCUS_WIDGET, &focus, &focus_widget));
    EXPECT_EQ(focus, zebk_scr_get_focus_vobj());

    // An escape code the toolkit does not know returns FALSE and, unlike the refused control
    // above, also reports an error.
    EXPECT_FALSE(zebk_app_escape(2008));
    EXPECT_TRUE(errors.saw(0x0122000A));
}

}  // namespace
