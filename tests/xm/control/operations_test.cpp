// Controls driven by real input through the window manager, and the operations on their
// items, text, state, fonts and colours as the widgets and the X server show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <Mrm/MrmPublic.h>
#include <X11/keysym.h>
#include <Xm/List.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>

#include "core/window/record.h"
#include "native/xt/arguments.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/control/fonts_colors.h"
#include "xm/window/task_window.h"
#include "zeb/ctl.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using namespace std::chrono_literals;
using zeb::WindowRecord;
using zeb::test::pump_until;
namespace xt = zeb::xt;

// The id handed to zebv_win_create_res; controls of this window have ids from 1, while those
// fetched from the UID file have the same ids plus 100.
constexpr long kControlsWindow = 500;

// Events gathered by recording_handler and consumed by next_event_of. The vector is static and so
// outlives a test and its windows; the input tests clear it at the start, because a left-over
// event could satisfy a later wait.
std::vector<EVENT>& received()
{
    static std::vector<EVENT> events;
    return events;
}

// Stores a copy of each control event, since the tests look at it long after this call has
// returned. Other event types are dropped, so a search never reads the control part of an event
// that has none.
long recording_handler(WINDOW, EVENT* event)
{
    if (event->type == E_CONTROL)
        received().push_back(*event);
    return 0;
}

// Tests keep the returned toolkit in their first local variable, so it is destroyed after every
// later local, such as an error capture.
zeb::test::RunningToolkit start()
{
    zeb::test::ToolkitOptions options;
    options.uid_file = CONTROLS_UID_FILE;
    return zeb::test::RunningToolkit(options);
}

// Asks the X server through the given connection instead of trusting widget state. IsViewable
// requires the window and all its ancestors to be mapped, but says nothing about other windows
// covering it. The realized check comes first because an unrealized widget has no window to query.
bool viewable(Display* observer, Widget widget)
{
    if (widget == nullptr || !XtIsRealized(widget))
        return false;
    XWindowAttributes attributes{};
    return XGetWindowAttributes(observer, XtWindow(widget), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// The window of resource 500, or the same controls fetched from the UID file, shown.
WINDOW shown_controls(zeb::test::RunningToolkit& toolkit, bool from_uid)
{
    WINDOW win = nullptr;
    if (from_uid) {
        const RECT rect{40, 40, 370, 500};
        win = zebk_win_create(W_DOC, &rect, "From UIL", 0, xm_task_win, WIN_FLAG_NO_MENUBAR, -1,
                              recording_handler, nullptr);
        Widget panel = nullptr;
        MrmType type = 0;
        // Fetching creates the panel under the window's client widget but leaves it unmanaged, so
        // it takes the XtManageChild below to make it appear. A failed fetch yields a null window,
        // which RealInput asserts against.
        if (MrmFetchWidget(zeb_hier, const_cast<char*>("uil_panel"),
                           zeb::record(win)->client_widget, &panel, &type) != MrmSUCCESS)
            return nullptr;
        XtManageChild(panel);
    } else {
        win = zebv_win_create_res(kControlsWindow, xm_task_win, -1, recording_handler, nullptr);
    }
    // Controls marked as not visible are skipped, as waiting for them would run into the timeout;
    // a window without controls counts as shown. A timeout records a failure, yet the window is
    // still returned and the test goes on.
    auto all_shown = [&] {
        for (const WindowRecord* c = zeb::record(win)->control_list; c != nullptr; c = c->next) {
            if (c->visible != 0 && !viewable(toolkit.observer(), c->main_widget))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(pump_until(all_shown));
    return win;
}

struct Spot {
    int x;
    int y;
};

// A point of the widget in root coordinates; negative offsets count from the far edge.
Spot spot(Widget widget, int dx = -1, int dy = -1)
{
    const int width = xt::get(widget, xt::width);
    const int height = xt::get(widget, xt::height);
    // Exactly -1 means the middle, not the last pixel. For a width of 100, -1 gives 50, -6 gives
    // 94 and 8 gives 8.
    const auto at = [](int d, int size) { return d == -1 ? size / 2 : (d < 0 ? size + d : d); };
    Position x = 0;
    Position y = 0;
    XtTranslateCoords(widget, static_cast<Position>(at(dx, width)),
                      static_cast<Position>(at(dy, height)), &x, &y);
    return {x, y};
}

// Leaves the pointer where it clicked, so a following zeb::test::click or type_key acts at the
// same place without another move.
void click_on(Display* observer, Widget widget, int dx = -1, int dy = -1)
{
    const Spot s = spot(widget, dx, dy);
    zeb::test::move_pointer(observer, 0, s.x, s.y);
    zeb::test::click(observer, 1);
}

// The next E_CONTROL of the control that is not a focus change.
bool next_event_of(WINDOW ctl, EVENT& out)
{
    // The edit data is read only when the control is a WC_EDIT, since other types report through
    // other members such as lbox and scroll. Focus changes are therefore filtered for plain edits,
    // not for combo boxes.
    const auto wanted = [ctl](const EVENT& e) {
        return e.v.ctl.ctl.ctl_win == ctl && !(zeb::record(ctl)->type == WC_EDIT &&
                                               e.v.ctl.ctl.ctl_data.edit.focus_change != FALSE);
    };
    const auto find = [&] { return std::find_if(received().begin(), received().end(), wanted); };
    if (!pump_until([&] { return find() != received().end(); }))
        return false;
    // The search is repeated after pumping because the handler may have appended to the vector,
    // which can invalidate earlier iterators. Only the match is erased; events of other controls
    // stay in their order for later calls.
    const auto it = find();
    out = *it;
    received().erase(it);
    return true;
}

// XmTextGetString hands over an allocated string, so it is copied before XtFree releases it. For a
// password edit this is the text the widget displays, not the real one.
std::string field_text(Widget field)
{
    char* text = XmTextGetString(field);
    std::string copy = text != nullptr ? text : "";
    XtFree(text);
    return copy;
}

std::string item(WINDOW ctl, int index)
{
    char buffer[2048]{};
    return zebk_list_get_elt(ctl, index, buffer, sizeof buffer) != FALSE ? buffer : "<none>";
}

// zebk_list_add takes either a plain string or an SLIST through the same pointer parameter, hence
// the cast. The caller keeps ownership of the SLIST and destroys it after the call. Position -1
// appends.
void add_items(WINDOW ctl, std::initializer_list<const char*> texts)
{
    SLIST list = zebv_slist_create();
    for (const char* t : texts)
        zebv_slist_add_at_pos(list, -1, t, 0);
    EXPECT_TRUE(zebk_list_add(ctl, -1, reinterpret_cast<const char*>(list)));
    zebv_slist_destroy(list);
}

// Clicks the middle of the row at the one-based position of a Motif list.
void click_row(Display* observer, Widget list, int position)
{
    Position x = 0;
    Position y = 0;
    Dimension width = 0;
    Dimension height = 0;
    // XmListPosToBounds fails for a row that is not currently visible, so callers pass rows near
    // the top. The assertion only leaves this helper, not the calling test; the caller notices
    // through its own next check.
    ASSERT_TRUE(XmListPosToBounds(list, position, &x, &y, &width, &height));
    click_on(observer, list, x + 10, y + height / 2);
}

// No client holds the pointer: another one can grab it.
bool pointer_free(Display* observer)
{
    // Works only if the observer is a different client from the one under test: X refuses a grab
    // with AlreadyGrabbed when another client holds the pointer, but lets a client replace its own
    // grab.
    const int grabbed = XGrabPointer(observer, DefaultRootWindow(observer), False, ButtonPressMask,
                                     GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    XUngrabPointer(observer, CurrentTime);
    // Xlib merely buffers the ungrab request. Without the flush the probe's own grab could stay
    // active and swallow the input of the following steps.
    XFlush(observer);
    return grabbed == GrabSuccess;
}

// The parameter chooses the source of the controls: false for the resource definitions, true for
// the UID file. Both must behave alike apart from the offset in their ids.
class RealInput : public testing::TestWithParam<bool> {};

TEST_P(RealInput, EveryControlReportsWhatTheUserDidAndTogglesStayAsTheyWere)
{
    auto toolkit = start();
    Display* observer = toolkit.observer();
    received().clear();
    WINDOW win = shown_controls(toolkit, GetParam());
    ASSERT_NE(win, nullptr);
    // With the UID file, for example, control 4 is looked up as 104, so the steps below serve both
    // sources.
    const int base = GetParam() ? 100 : 0;
    auto ctl = [&](int id) { return zebk_win_get_ctl(win, base + id); };
    EVENT e{};

    click_on(observer, zeb::record(ctl(1))->main_widget);
    ASSERT_TRUE(next_event_of(ctl(1), e));
    EXPECT_EQ(e.v.ctl.id, base + 1);
    EXPECT_EQ(e.v.ctl.ctl.ctl_type, WC_PUSHBUTTON);

    // The click is reported, but the checked state is left to the program. As recording_handler
    // never sets it, the state read before the click must still hold once the event has arrived.
    for (int id : {2, 3}) {
        const BOOLEAN before = zebk_ctl_is_checked(ctl(id));
        click_on(observer, zeb::record(ctl(id))->main_widget, 8, -1);
        ASSERT_TRUE(next_event_of(ctl(id), e)) << id;
        EXPECT_EQ(e.v.ctl.ctl.ctl_type, id == 2 ? WC_RADIOBUTTON : WC_CHECKBOX);
        EXPECT_EQ(zebk_ctl_is_checked(ctl(id)), before) << id;
    }

    // The increment arrow at the right end of the horizontal scroll bar.
    click_on(observer, zeb::record(ctl(4))->main_widget, -6, -1);
    ASSERT_TRUE(next_event_of(ctl(4), e));
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.scroll.what, SCROLL_LINE_DOWN);
    // The position carried by the event has to agree with what the bar itself reports after the
    // handler has returned.
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.scroll.pos, zebk_sbar_get_pos(ctl(4), SBAR_CONTROL));

    // The click gives the edit the focus and the key changes its text. next_event_of passes over
    // the focus event, so the one examined here comes from typing.
    click_on(observer, zeb::record(ctl(6))->main_widget);
    zeb::test::type_key(observer, XK_x);
    ASSERT_TRUE(next_event_of(ctl(6), e));
    EXPECT_EQ(e.v.ctl.ctl.ctl_type, WC_EDIT);
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.edit.gaining, FALSE);

    WINDOW list = ctl(9);
    add_items(list, {"one", "two", "three"});
    Widget rows = zeb::record(list)->main_widget;
    click_row(observer, rows, 1);
    ASSERT_TRUE(next_event_of(list, e));
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.lbox.dbl_click, FALSE);
    // A condition that never holds turns pump_until into a fixed wait that still dispatches
    // events. Without this pause the earlier click on the row could pair with the next one and
    // spoil the double click.
    pump_until([] { return false; }, 600ms);  // past the double-click time
    received().clear();
    // Both clicks land on the first row, where click_row left the pointer.
    zeb::test::click(observer, 1);
    zeb::test::click(observer, 1);
    // Looks through all recorded events because the pair of clicks may also produce an ordinary
    // selection event; next_event_of would return whichever came first.
    ASSERT_TRUE(pump_until([&] {
        for (const EVENT& r : received()) {
            if (r.v.ctl.ctl.ctl_win == list && r.v.ctl.ctl.ctl_data.lbox.dbl_click != FALSE)
                return true;
        }
        return false;
    }));
    received().clear();

    // A choice in a drop-down list shows in its field; in a combo box it is an edit.
    for (int id : {10, 11}) {
        WINDOW drop = ctl(id);
        add_items(drop, {"alpha", "beta", "gamma"});
        const WindowRecord& w = *zeb::record(drop);
        click_on(observer, w.part.control.arrow_button);
        ASSERT_TRUE(pump_until([&] { return viewable(observer, w.part.control.popup_list); }));
        // Let the list settle in its place before choosing the second row.
        pump_until([] { return false; }, 100ms);
        // Positions are one-based, so 1 is the top row, "alpha", which the field must show
        // afterwards.
        click_row(observer, w.part.control.popup_list, 1);
        ASSERT_TRUE(next_event_of(drop, e)) << id;
        EXPECT_EQ(e.v.ctl.ctl.ctl_type, id == 10 ? WC_LISTBUTTON : WC_LISTEDIT);
        EXPECT_EQ(field_text(w.part.control.text_field), "alpha");
        // Unmapping the pop-up and giving up the pointer are separate effects, so both are
        // checked: a grab left behind would block input to every other client while the list
        // already looks closed.
        EXPECT_TRUE(pump_until([&] { return !viewable(observer, w.part.control.popup_shell); }));
        EXPECT_TRUE(pointer_free(observer));
        received().clear();
    }
}

INSTANTIATE_TEST_SUITE_P(FromDefinitionsAndUid, RealInput, testing::Values(false, true));

// Texts offered to watching_handler, in order. Like received(), this is static and has to be
// cleared by the test that reads it.
std::vector<std::string>& proposals()
{
    static std::vector<std::string> seen;
    return seen;
}

// The data argument is the proposed text as a C string; it is copied because the test reads it
// after the call. Returning 0 lets the change go through, as the resulting title shows.
long watching_handler(WINDOW, void* data, long*, long*, long)
{
    proposals().emplace_back(static_cast<const char*>(data));
    return 0;
}

// The field of the password edit "secret", the caret moved after "sec", gets an X.
std::string type_into_password(zeb::test::RunningToolkit& toolkit, WINDOW password)
{
    Display* observer = toolkit.observer();
    Widget field = zeb::record(password)->main_widget;
    click_on(observer, field);
    // The click sets the caret wherever it happened to land, so Home brings it to a known place.
    // Three steps right then put it between "sec" and "ret".
    zeb::test::type_key(observer, XK_Home);
    for (int i = 0; i < 3; ++i)
        zeb::test::type_key(observer, XK_Right);
    zeb::test::type_key(observer, XK_x);
    // Only the length can be awaited here, because the widget shows fill characters: six for
    // "secret" plus one for the new letter. The title read afterwards is the real text, "secxret".
    EXPECT_TRUE(pump_until([&] { return field_text(field).size() == 7; }));
    char title[256]{};
    zebk_vobj_get_title(password, title, sizeof title);
    return title;
}

// Inserting in the middle matters: the caret position in the displayed fills has to be carried
// over to the hidden text, which an append at the end would not prove.
TEST(Password, EditedInMidTextItShowsFillsAndKeepsTheRealText)
{
    auto toolkit = start();
    WINDOW win = shown_controls(toolkit, false);
    WINDOW password = zebk_win_get_ctl(win, 7);
    EXPECT_EQ(type_into_password(toolkit, password), "secxret");
    EXPECT_EQ(field_text(zeb::record(password)->main_widget), "*******");
}

TEST(Password, AFormatHandlerSeesTheRealProposedTextAndTheTextChangesOnce)
{
    auto toolkit = start();
    WINDOW win = shown_controls(toolkit, true);
    WINDOW password = zebk_win_get_ctl(win, 107);
    proposals().clear();
    zebk_vobj_set_formatter(password, watching_handler);
    zeb::record(password)->format_handler = watching_handler;
    zeb::record(password)->format_data = 0;
    EXPECT_EQ(type_into_password(toolkit, password), "secxret");
    EXPECT_EQ(field_text(zeb::record(password)->main_widget), "*******");
    // Only the last proposal is compared. It must be the complete real text, not the seven
    // asterisks held by the widget.
    EXPECT_EQ(proposals().back(), "secxret");
}

// Opens the pop-up of a drop-down list by pressing the arrow and holding it; answers once
// the list is shown.
bool hold_arrow(Display* observer, const WindowRecord& w)
{
    const Spot arrow = spot(w.part.control.arrow_button);
    zeb::test::move_pointer(observer, 0, arrow.x, arrow.y);
    // The button stays down on return. The caller has to release it, or the pointer remains in the
    // middle of a press for everything that follows.
    zeb::test::press_button(observer, 1, true);
    return pump_until([&] { return viewable(observer, w.part.control.popup_list); });
}

TEST(DropDown, OpensByClickByHoldAndDragAndClosesOnAClickOutsideWithoutAGrabLeft)
{
    auto toolkit = start();
    Display* observer = toolkit.observer();
    received().clear();
    WINDOW win = shown_controls(toolkit, false);
    const RECT tall{240, 300, 360, 440};
    WINDOW drop = zebk_ctl_create(WC_LISTBUTTON, &tall, "", win, 0, nullptr, 41);
    add_items(drop, {"alpha", "beta", "gamma", "delta"});
    const WindowRecord& w = *zeb::record(drop);
    Widget list = w.part.control.popup_list;
    // This control was created after shown_controls had finished waiting, so its own appearance
    // must be awaited before the pointer can be aimed at it.
    ASSERT_TRUE(pump_until([&] { return viewable(observer, w.part.control.arrow_button); }));

    // Held: the list opens for a drag, and the item under the release is chosen.
    ASSERT_TRUE(hold_arrow(observer, w));
    // Browse selection lets the highlighted item follow the pointer while the button is down,
    // which the drag needs. The click case further down expects single selection instead.
    EXPECT_EQ(xt::get(list, xt::selection_policy), XmBROWSE_SELECT);
    pump_until([] { return false; }, 100ms);
    Position x = 0;
    Position y = 0;
    Dimension width = 0;
    Dimension height = 0;
    ASSERT_TRUE(XmListPosToBounds(list, 3, &x, &y, &width, &height));
    const Spot third = spot(list, x + 10, y + height / 2);
    // The pointer arrives in two small moves with dispatching in between, so the list sees motion
    // with the button held before the release picks the row.
    zeb::test::move_pointer(observer, 0, third.x, third.y - 4);
    pump_until([] { return false; }, 50ms);
    zeb::test::move_pointer(observer, 0, third.x, third.y);
    pump_until([] { return false; }, 50ms);
    zeb::test::press_button(observer, 1, false);
    EVENT e{};
    ASSERT_TRUE(next_event_of(drop, e));
    EXPECT_EQ(field_text(w.part.control.text_field), "gamma");
    EXPECT_TRUE(pump_until([&] { return !viewable(observer, w.part.control.popup_shell); }));
    EXPECT_TRUE(pointer_free(observer));

    // Clicked: the list opens for a click, and a click outside it closes it.
    click_on(observer, w.part.control.arrow_button);
    ASSERT_TRUE(pump_until([&] { return viewable(observer, list); }));
    EXPECT_EQ(xt::get(list, xt::selection_policy), XmSINGLE_SELECT);
    // Control 8 serves merely as a place outside the list. The press must dismiss the pop-up
    // without altering the choice, so the field is still "gamma" below.
    click_on(observer, zeb::record(zebk_win_get_ctl(win, 8))->main_widget);
    EXPECT_TRUE(pump_until([&] { return !viewable(observer, w.part.control.popup_shell); }));
    EXPECT_TRUE(pointer_free(observer));
    EXPECT_EQ(field_text(w.part.control.text_field), "gamma");

    // Near the screen's bottom the list opens above its field.
    const RECT low{250, 10, 310, 300};
    WINDOW bottom_win = zebk_win_create(W_DOC, &low, "Low", 0, xm_task_win, WIN_FLAG_NO_MENUBAR, -1,
                                        recording_handler, nullptr);
    // A window manager may place a new window where it likes, so the position is requested again
    // after creation.
    zebk_vobj_move(bottom_win, &low);
    const RECT rect{5, 5, 225, 150};
    WINDOW low_drop = zebk_ctl_create(WC_LISTBUTTON, &rect, "", bottom_win, 0, nullptr, 1);
    add_items(low_drop, {"up", "above"});
    const WindowRecord& lw = *zeb::record(low_drop);
    // Being viewable is not enough: the window may be mapped before it has reached its place. The
    // check on the field's y holds the test back until there is little room left below.
    ASSERT_TRUE(pump_until([&] {
        return viewable(observer, lw.part.control.arrow_button) &&
               spot(lw.part.control.text_field, 0, 0).y > 250;
    }));
    click_on(observer, lw.part.control.arrow_button);
    ASSERT_TRUE(pump_until([&] { return viewable(observer, lw.part.control.popup_list); }));
    const Spot field = spot(lw.part.control.text_field, 0, 0);
    const Spot popup = spot(lw.part.control.popup_shell, 0, -1);
    const int popup_height = xt::get(lw.part.control.popup_shell, xt::height);
    // The spot is at half height, so subtracting half the height gives the pop-up's top edge. With
    // a field at y 300 and a list 80 high, the middle is 260, the top is 220, and 300 - 80 is also
    // 220: the list ends where the field begins.
    EXPECT_NEAR(popup.y - popup_height / 2, field.y - popup_height, 1)
        << "field at " << field.y << ", list " << popup_height << " high";
    // While the list is open, a second click on its arrow closes it and must release the grab too.
    click_on(observer, lw.part.control.arrow_button);
    EXPECT_TRUE(pump_until([&] { return !viewable(observer, lw.part.control.popup_shell); }));
    EXPECT_TRUE(pointer_free(observer));
}

// Destroys a combo box while its arrow is held down and the repeat timer is running. A timer that
// outlived the control would fire on a record that is gone.
TEST(DropDown, TheArrowsTimerGoesWithItsControl)
{
    auto toolkit = start();
    Display* observer = toolkit.observer();
    zeb::test::ErrorCapture errors;
    WINDOW win = shown_controls(toolkit, false);
    WINDOW drop = zebk_win_get_ctl(win, 11);
    // The location is taken beforehand because the arrow widget disappears with its control.
    const Spot arrow = spot(zeb::record(drop)->part.control.arrow_button);
    zeb::test::move_pointer(observer, 0, arrow.x, arrow.y);
    zeb::test::press_button(observer, 1, true);
    // The control may be destroyed only once the timer is known to be pending; destroyed earlier,
    // the case would not be exercised.
    ASSERT_TRUE(pump_until([&] { return zeb::record(drop)->part.control.repeat_timer != 0; }));
    zebk_vobj_destroy(drop);
    // Leaves time for a surviving timer to go off, and only then is the button released, with no
    // control left under it.
    pump_until([] { return false; }, 400ms);
    zeb::test::press_button(observer, 1, false);
    pump_until([] { return false; }, 100ms);
    EXPECT_TRUE(errors.ids().empty());
    EXPECT_TRUE(pointer_free(observer));
}

TEST(Lists, ItemsSelectionAndTheDropDownsText)
{
    auto toolkit = start();
    WINDOW win = shown_controls(toolkit, false);
    WINDOW list = zebk_win_get_ctl(win, 9);
    WINDOW drop = zebk_win_get_ctl(win, 10);
    WINDOW combo = zebk_win_get_ctl(win, 11);

    add_items(list, {"a", "b", "c"});
    add_items(list, {"x", "y"});
    SLIST middle = zebv_slist_create();
    zebv_slist_add_at_pos(middle, -1, "m1", 0);
    zebv_slist_add_at_pos(middle, -1, "m2", 0);
    // A list inserted at index 2 goes in front of the item there and keeps its own order: a b c x
    // y becomes a b m1 m2 c x y.
    EXPECT_TRUE(zebk_list_add(list, 2, reinterpret_cast<const char*>(middle)));
    zebv_slist_destroy(middle);
    std::string all;
    for (int i = 0; i < zebk_list_count_all(list); ++i)
        all += item(list, i) + " ";
    EXPECT_EQ(all, "a b m1 m2 c x y ");
    EXPECT_EQ(zebk_list_count_sel(list), 0);
    EXPECT_EQ(zebk_list_get_sel_index(list), -1);

    // An item of several lines reads back as its first line.
    EXPECT_TRUE(zebk_list_add(list, 0, "first\nsecond"));
    EXPECT_EQ(item(list, 0), "first");

    zeb::test::ErrorCapture errors;
    EXPECT_FALSE(zebk_list_set_sel(list, 99, TRUE));
    EXPECT_FALSE(zebk_list_rem(list, 99));
    // Both calls refuse index 99 with FALSE, and each reports the same error once.
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x01250003, 0x01250003}));

    // The item inserted at the front has moved the others up by one, so m1, formerly at 2, is now
    // at 3.
    EXPECT_TRUE(zebk_list_set_sel(list, 3, TRUE));
    EXPECT_EQ(zebk_list_get_sel_index(list), 3);
    // The returned SLIST belongs to the caller and must be destroyed. Each entry's data value
    // carries the item's index in the control, here 3 although it is entry 0 of the result.
    SLIST selected = zebk_list_get_sel(list);
    long data = -1;
    EXPECT_STREQ(zebv_slist_get_elt(selected, 0, &data), "m1");
    EXPECT_EQ(data, 3);
    zebv_slist_destroy(selected);
    // Removing the selected item does not pass the selection on: nothing is selected, and m2
    // slides down to index 3.
    EXPECT_TRUE(zebk_list_rem(list, 3));
    EXPECT_EQ(zebk_list_count_sel(list), 0);
    EXPECT_EQ(item(list, 3), "m2");

    // The first item of a drop-down list is selected and shown; removing it empties the field.
    EXPECT_TRUE(zebk_list_add(drop, -1, "only"));
    EXPECT_EQ(field_text(zeb::record(drop)->part.control.text_field), "only");
    EXPECT_TRUE(zebk_list_add(drop, -1, "second"));
    EXPECT_TRUE(zebk_list_set_sel(drop, 1, TRUE));
    EXPECT_EQ(field_text(zeb::record(drop)->part.control.text_field), "second");
    EXPECT_TRUE(zebk_list_rem(drop, 1));
    EXPECT_EQ(field_text(zeb::record(drop)->part.control.text_field), "");
    // Items given at once in a list count as well; a list that had items keeps its choice.
    zebk_list_clear(drop);
    add_items(drop, {"small", "medium"});
    EXPECT_EQ(zebk_list_get_sel_index(drop), 0);
    EXPECT_EQ(field_text(zeb::record(drop)->part.control.text_field), "small");
    EXPECT_TRUE(zebk_list_set_sel(drop, 1, TRUE));
    // Only a list that was empty selects its first item on adding; this one had a choice at index
    // 1, which must survive.
    add_items(drop, {"large"});
    EXPECT_EQ(zebk_list_get_sel_index(drop), 1);

    // Clearing a combo box keeps its text.
    add_items(combo, {"p", "q"});
    // The title of a combo box is the text of its field, which belongs to the user rather than to
    // the items.
    zebk_vobj_set_title(combo, "typed");
    zebk_list_clear(combo);
    EXPECT_EQ(zebk_list_count_all(combo), 0);
    EXPECT_EQ(field_text(zeb::record(combo)->part.control.text_field), "typed");

    // Suspension hides the list behind a frame, resumption shows it again, twice over.
    for (int round = 0; round < 2; ++round) {
        zebk_list_suspend(list);
        zebk_list_add(list, -1, "hidden");
        zebk_list_resume(list);
    }
    EXPECT_EQ(item(list, zebk_list_count_all(list) - 1), "hidden");
}

TEST(Lists, SelectingAllOfAnExtendedListKeepsItsPolicy)
{
    auto toolkit = start();
    WINDOW win = shown_controls(toolkit, false);
    const RECT rect{10, 10, 100, 100};
    WINDOW list = zebk_ctl_create(WC_LBOX, &rect, "", win, CTL_FLAG_EXTENDED, nullptr, 40);
    add_items(list, {"a", "b", "c", "d"});
    // Index -1 addresses all items at once. The policy is read back from the widget so that a
    // different one used for the selecting cannot remain unnoticed.
    EXPECT_TRUE(zebk_list_set_sel(list, -1, TRUE));
    EXPECT_EQ(zebk_list_count_sel(list), 4);
    EXPECT_EQ(xt::get(zeb::record(list)->main_widget, xt::selection_policy), XmEXTENDED_SELECT);
    // In an extended list, deselecting one item leaves the others alone, so three of the four
    // remain.
    EXPECT_TRUE(zebk_list_set_sel(list, 1, FALSE));
    EXPECT_EQ(zebk_list_count_sel(list), 3);
    EXPECT_TRUE(zebk_list_set_sel(list, -1, FALSE));
    EXPECT_EQ(zebk_list_count_sel(list), 0);
}

unsigned long screen_pixel(Display* observer, Widget widget, int x, int y)
{
    return zeb::test::pixel_at(observer, XtWindow(widget), x, y);
}

TEST(FontsAndColours, ALargeListKeepsItsItemsAndSelectionAndShowsItsColours)
{
    auto toolkit = start();
    Display* observer = toolkit.observer();
    WINDOW win = shown_controls(toolkit, false);
    WINDOW list = zebk_win_get_ctl(win, 9);
    WINDOW drop = zebk_win_get_ctl(win, 10);
    SLIST texts = zebv_slist_create();
    std::string long_item(1500, 'w');
    long_item += "end";
    // Each item is its own index as text, except item 500, which is the long one. The temporary
    // from std::to_string lives until the end of the whole call, so its pointer is valid
    // throughout.
    for (int i = 0; i < 1000; ++i)
        zebv_slist_add_at_pos(texts, -1, i == 500 ? long_item.c_str() : std::to_string(i).c_str(),
                              0);
    EXPECT_TRUE(zebk_list_add(list, -1, reinterpret_cast<const char*>(texts)));
    zebv_slist_destroy(texts);
    EXPECT_TRUE(zebk_list_set_sel(list, 700, TRUE));
    add_items(drop, {"shown", "other"});
    zebk_list_set_sel(drop, 0, TRUE);
    // The parent is the scrolled window around the list. Its height and the number of visible rows
    // are noted before the font changes, for comparison afterwards.
    const Dimension window_height = xt::get(XtParent(zeb::record(list)->main_widget), xt::height);
    const int rows_before = xt::get(zeb::record(list)->main_widget, xt::visible_item_count);

    FONT font = zebv_font_create();
    zebv_font_set_family(font, "courier");
    zebv_font_set_size(font, 24);
    zebk_ctl_set_font(list, font);
    zebk_ctl_set_font(drop, font);
    zebv_font_destroy(font);
    // No count is passed with the array; the pair of zeros closes it.
    const COLOR_PAIR colours[] = {{0x4, 0x0000FF}, {0x2, 0xFFFF00}, {0, 0}};
    zebk_ctl_set_colors(list, colours, FALSE);

    EXPECT_EQ(zebk_list_count_all(list), 1000);
    EXPECT_EQ(zebk_list_get_sel_index(list), 700);
    EXPECT_EQ(zebk_list_count_sel(list), 1);
    Widget rows = zeb::record(list)->main_widget;
    // Motif returns its own item table here, not a copy, so neither the table nor its strings may
    // be freed.
    XmStringTable items = xt::get(rows, xt::Resource<XmStringTable>{XmNitems});
    int length = 0;
    {
        char* text = nullptr;
        XmStringContext context = nullptr;
        XmStringInitContext(&context, items[500]);
        XmStringCharSet tag = nullptr;
        XmStringDirection direction{};
        Boolean separator = False;
        // Reads the first segment only. The text and the tag are allocated for the caller and
        // freed below, as is the context.
        XmStringGetNextSegment(context, &text, &tag, &direction, &separator);
        length = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
        XtFree(text);
        XtFree(tag);
        XmStringFreeContext(context);
    }
    // 1500 letters plus "end" make 1503, so the item came through the font change uncut.
    EXPECT_EQ(length, 1503);
    EXPECT_EQ(field_text(zeb::record(drop)->part.control.text_field), "shown");
    // The larger font has to show fewer rows in the same height instead of making the control
    // grow.
    EXPECT_LT(xt::get(rows, xt::visible_item_count), rows_before);
    EXPECT_EQ(xt::get(XtParent(rows), xt::height), window_height);

    // The face of the list is blue where no item is drawn.
    EXPECT_TRUE(pump_until([&] {
        const int bottom = xt::get(rows, xt::height) - 4;
        return screen_pixel(observer, rows, xt::get(rows, xt::width) - 8, bottom) == 0x0000FF;
    }));
    // The widget resource holds a pixel value, so the RGB colour is converted before comparing.
    EXPECT_EQ(xt::get(rows, xt::foreground), zeb::zebxi_color_to_pixel(win, 0xFFFF00));
}

// One round of setting a range, an optional proportion and a position. The expected thumb is the
// slider size of the Motif widget, which differs from the proportion the control reports when none
// is set.
struct RangeCase {
    int proportion;  // -1: left at 0
    int low;
    int high;
    int expected_low;
    int expected_high;
    int expected_thumb;
    int set_to;
    int expected_pos;
};

TEST(ScrollBars, RangesProportionsAndPositions)
{
    auto toolkit = start();
    WINDOW win = shown_controls(toolkit, false);
    WINDOW bar = zebk_win_get_ctl(win, 4);
    Widget widget = zeb::record(bar)->main_widget;
    // Without a proportion the thumb does not shorten the travel, so 100 can be reached with a
    // thumb of 10. With a proportion of 10, a request for 1000 stops at 100 - 10 = 90. The empty
    // range 5 to 5 becomes 5 to 6, and a request for 0 is raised to 5.
    const RangeCase cases[] = {
        {-1, 0, 100, 0, 100, 10, 100, 100},
        {-1, 0, 5, 0, 5, 1, 5, 5},
        {-1, 5, 5, 5, 6, 1, 0, 5},
        {10, 0, 100, 0, 100, 10, 1000, 90},
    };
    for (const RangeCase& c : cases) {
        // Drops the proportion of the previous round, which could otherwise influence how the new
        // range is taken.
        zebk_sbar_set_proportion(bar, SBAR_CONTROL, 0);
        zebk_sbar_set_range(bar, SBAR_CONTROL, c.low, c.high);
        if (c.proportion > 0)
            zebk_sbar_set_proportion(bar, SBAR_CONTROL, c.proportion);
        int low = -1;
        int high = -1;
        zebk_sbar_get_range(bar, SBAR_CONTROL, &low, &high);
        EXPECT_EQ(low, c.expected_low) << c.high;
        EXPECT_EQ(high, c.expected_high) << c.high;
        EXPECT_EQ(zebk_sbar_get_proportion(bar, SBAR_CONTROL), c.proportion > 0 ? c.proportion : 0);
        int value = 0;
        int slider = 0;
        int increment = 0;
        int page = 0;
        XmScrollBarGetValues(widget, &value, &slider, &increment, &page);
        EXPECT_EQ(slider, c.expected_thumb) << c.high;
        zebk_sbar_set_pos(bar, SBAR_CONTROL, c.set_to);
        EXPECT_EQ(zebk_sbar_get_pos(bar, SBAR_CONTROL), c.expected_pos) << c.high;
    }

    zeb::test::ErrorCapture errors;
    zebk_sbar_set_proportion(bar, SBAR_CONTROL, 0);
    zebk_sbar_set_range(bar, SBAR_CONTROL, 0, 20);
    // A proportion of 30 does not fit the range 0 to 20; the upper end then reads 50, which is 20
    // + 30. Passing null for the lower end leaves it out of the answer.
    zebk_sbar_set_proportion(bar, SBAR_CONTROL, 30);
    int high = 0;
    zebk_sbar_get_range(bar, SBAR_CONTROL, nullptr, &high);
    EXPECT_EQ(high, 50);
    // Control 1 is a push button, so asking it for a scroll position must report an error of its
    // own, the second id below.
    zebk_sbar_get_pos(zebk_win_get_ctl(win, 1), SBAR_CONTROL);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x01250003, 0x01230001}));
}

TEST(ScrollBars, AListBoxsBarsHaveTheShadowsOfAStandAloneBar)
{
    auto toolkit = start();
    WINDOW win = shown_controls(toolkit, false);
    const Dimension shadow =
        xt::get(zeb::record(zebk_win_get_ctl(win, 4))->main_widget, xt::shadow_thickness);
    // A shadow of zero would let the comparisons below succeed without proving anything.
    ASSERT_GT(shadow, 0);
    const WindowRecord& list = *zeb::record(zebk_win_get_ctl(win, 9));
    EXPECT_EQ(xt::get(list.part.control.list_vscroll, xt::shadow_thickness), shadow);
    EXPECT_EQ(xt::get(list.part.control.list_hscroll, xt::shadow_thickness), shadow);
    EXPECT_EQ(xt::get(XtParent(list.main_widget), xt::shadow_thickness), 0);
}

// Only the field with the focus shows an insertion cursor.
TEST(TextAndToggles, TheCursorShowsInTheFocusedFieldOnly)
{
    auto toolkit = start();
    for (const bool from_uid : {false, true}) {
        WINDOW win = shown_controls(toolkit, from_uid);
        const int base = from_uid ? 100 : 0;
        const WINDOW fields[] = {zebk_win_get_ctl(win, base + 6), zebk_win_get_ctl(win, base + 7),
                                 zebk_win_get_ctl(win, base + 11)};
        // A combo box keeps its text in a separate field widget, while for an edit the main widget
        // is the text itself.
        const auto text_of = [](WINDOW ctl) {
            const WindowRecord& w = *zeb::record(ctl);
            return w.type == WC_LISTEDIT ? w.part.control.text_field : w.main_widget;
        };
        // Condenses the three fields into one string, such as ".|." when only the second shows a
        // cursor. Comparing it whole also catches a cursor left on in the field that lost the
        // focus.
        const auto cursors = [&] {
            std::string shown;
            for (WINDOW f : fields)
                shown += xt::get(text_of(f), xt::cursor_position_visible) != False ? '|' : '.';
            return shown;
        };
        EXPECT_EQ(cursors(), "...") << from_uid;
        const char* expected[] = {"|..", ".|.", "..|"};
        for (int i = 0; i < 3; ++i) {
            zebk_scr_set_focus_vobj(fields[i]);
            EXPECT_TRUE(pump_until([&] { return cursors() == expected[i]; }))
                << from_uid << " " << cursors();
        }
        // The window is removed before the next round, so its fields cannot keep the focus from
        // the UID variant.
        zebk_vobj_destroy(win);
    }
}

TEST(TextAndToggles, SelectionAndState)
{
    auto toolkit = start();
    WINDOW win = shown_controls(toolkit, false);
    WINDOW edit = zebk_win_get_ctl(win, 6);  // "plain text"
    long start = -1;
    long end = -1;
    // An end before the start collapses the selection: 5 to 2 reads back as 2 to 2. In the next
    // case the end of 500 is cut to the text's length, 10.
    zebk_ctl_set_text_sel(edit, 5, 2);
    zebk_ctl_get_text_sel(edit, &start, &end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    zebk_ctl_set_text_sel(edit, 6, 500);
    zebk_ctl_get_text_sel(edit, &start, &end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 10);

    WINDOW check = zebk_win_get_ctl(win, 3);
    zebk_ctl_set_checked(check, TRUE);
    EXPECT_TRUE(zebk_ctl_is_checked(check));
    WINDOW radio = zebk_win_get_ctl(win, 2);
    const WINDOW group[] = {radio};
    // A null choice clears every button of the group, here the single one.
    zebk_ctl_check_radio_button(nullptr, group, 1);
    EXPECT_FALSE(zebk_ctl_is_checked(radio));
    zeb::test::ErrorCapture errors;
    // A radio button cannot be checked on its own: the call reports one error and leaves the state
    // as it was, whereas the check box above accepts it.
    zebk_ctl_set_checked(radio, TRUE);
    EXPECT_EQ(errors.ids().size(), 1U);
    EXPECT_FALSE(zebk_ctl_is_checked(radio));
}

}  // namespace
