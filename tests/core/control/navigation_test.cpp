// Keyboard navigation among real windows and controls on a private server: the focus moves
// as the keys come from the keyboard, through the controls' translations to the window's
// navigation.
#include <gtest/gtest.h>

#include <vector>

#include <X11/keysym.h>
#include <Xm/PushB.h>
#include <Xm/ToggleB.h>

#include "core/memory/live.h"
#include "tests/support/errors.h"
#include "tests/support/gui/toolkit.h"
#include "xm/input/focus.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/nav.h"
#include "zeb/win.h"

namespace {

using zeb::test::Toolkit;

constexpr MSG_ID kWrongState = 0x01640001;
constexpr MSG_ID kFailedToCreateObject = 0x01520001;
constexpr MSG_ID kIncorrectWindowType = 0x01230001;

// The application's part: it checks a radio button when its click arrives, as it would
// for a real click, and counts the presses of push buttons.
struct Application {
    std::vector<WINDOW> clicked_radios;
    std::vector<WINDOW> pressed_buttons;
    std::vector<WINDOW> radios;
};

Application* app = nullptr;
std::vector<EVENT> child_keys;

long child_handler(WINDOW, EVENT* event)
{
    if (event->type == E_CHAR)
        child_keys.push_back(*event);
    return 0;
}

long window_handler(WINDOW, EVENT* event)
{
    if (app == nullptr || event->type != E_CONTROL || event->v.ctl.ctl.ctl_type != WC_RADIOBUTTON)
        return 0;
    const WINDOW clicked = event->v.ctl.ctl.ctl_win;
    app->clicked_radios.push_back(clicked);
    for (WINDOW radio : app->radios) {
        if (zeb::live::contains(radio, zeb::live::Kind::window))
            XmToggleButtonSetState(zeb::record(radio)->main_widget, radio == clicked, False);
    }
    return 0;
}

void pressed(Widget, XtPointer win, XtPointer)
{
    if (app != nullptr)
        app->pressed_buttons.push_back(static_cast<WINDOW>(win));
}

WINDOW control(WINDOW parent, int type, int id, RECT rect, long flags = 0)
{
    WINDOW ctl = zeb::test::make_control(parent, type, "c", rect, flags);
    zeb::record(ctl)->part.control.id = id;
    zeb::zebxi_set_focus_handlers(ctl);
    if (type == WC_PUSHBUTTON)
        XtAddCallback(zeb::record(ctl)->main_widget, XmNactivateCallback, pressed, ctl);
    return ctl;
}

RECT row(int n, int left = 10)
{
    const auto top = static_cast<short>(10 + 30 * n);
    const auto l = static_cast<short>(left);
    return RECT{top, l, static_cast<short>(top + 24), static_cast<short>(l + 80)};
}

SLIST list_of(std::initializer_list<WINDOW> wins)
{
    SLIST list = zebv_slist_create();
    for (WINDOW win : wins)
        zebv_slist_add_at_pos(list, 10000, "", reinterpret_cast<long>(win));
    return list;
}

// A window with three radio buttons (the second checked), a nested child window with a
// navigation of its own and two buttons, a check box, and the default and cancel buttons.
class NavigationScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = &application;
        zeb::test::WindowSpec spec;
        spec.title = "navigation";
        spec.rect = RECT{0, 0, 300, 300};
        spec.handler = window_handler;
        top = zeb::test::make_window(xm_task_win, spec);
        r1 = control(top, WC_RADIOBUTTON, 3, row(0));
        r2 = control(top, WC_RADIOBUTTON, 4, row(1), CTL_FLAG_CHECKED);
        r3 = control(top, WC_RADIOBUTTON, 5, row(2));
        application.radios = {r1, r2, r3};
        zeb::test::WindowSpec child_spec;
        child_spec.type = W_NO_BORDER;
        child_spec.rect = RECT{10, 150, 100, 280};
        child_spec.handler = child_handler;
        child = zeb::test::make_window(top, child_spec);
        a1 = control(child, WC_PUSHBUTTON, 11, row(0));
        a2 = control(child, WC_PUSHBUTTON, 12, row(1));
        check = control(top, WC_CHECKBOX, 6, row(3));
        ok = control(top, WC_PUSHBUTTON, 1, row(4));
        cancel = control(top, WC_PUSHBUTTON, 2, row(5));
        ASSERT_TRUE(toolkit.run_until([&] { return viewable(top); }));

        SLIST items = list_of({r1, r2, r3, child, check, ok, cancel});
        nav = zebv_nav_create(top, items);
        zebv_slist_destroy(items);
        ASSERT_NE(nav, nullptr);
        SLIST child_items = list_of({a1, a2});
        child_nav = zebv_nav_create(child, child_items);
        zebv_slist_destroy(child_items);
        ASSERT_NE(child_nav, nullptr);
    }

    void TearDown() override
    {
        app = nullptr;
        child_keys.clear();
    }

    bool viewable(WINDOW win)
    {
        XWindowAttributes attributes{};
        const Window x = XtWindow(zeb::record(win)->outer_widget);
        return x != 0 && XGetWindowAttributes(toolkit.observer(), x, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }

    // Puts the focus on the window and waits until the toolkit knows it.
    void focus(WINDOW win)
    {
        zebk_scr_set_focus_vobj(win);
        ASSERT_TRUE(toolkit.run_until([&] { return zebk_scr_get_focus_vobj() == win; }));
    }

    void key(unsigned long keysym, const std::vector<unsigned long>& held = {})
    {
        zeb::test::type_key(toolkit.observer(), keysym, held);
    }

    // Presses the key and waits for the focus to reach the window.
    bool key_moves_focus_to(unsigned long keysym, WINDOW expected,
                            const std::vector<unsigned long>& held = {})
    {
        key(keysym, held);
        return toolkit.run_until([&] { return zebk_scr_get_focus_vobj() == expected; });
    }

    // Gives pending input time to arrive, to see that nothing comes of it.
    void settle()
    {
        toolkit.run_until([] { return false; }, std::chrono::milliseconds(300));
    }

    Toolkit toolkit;
    Application application;
    WINDOW top = nullptr;
    WINDOW child = nullptr;
    WINDOW r1 = nullptr, r2 = nullptr, r3 = nullptr;
    WINDOW a1 = nullptr, a2 = nullptr;
    WINDOW check = nullptr, ok = nullptr, cancel = nullptr;
    QEL nav = nullptr;
    QEL child_nav = nullptr;
};

TEST_F(NavigationScene, TabAndShiftTabWalkTheTabStopsThroughTheNestedChild)
{
    // The default button takes the focus when the navigation is made.
    ASSERT_TRUE(toolkit.run_until([&] { return zebk_scr_get_focus_vobj() == ok; }));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, cancel));
    // Wrapping round, the radio group is visited once, at its checked member, unclicked.
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, r2));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, a1));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, a2));
    // The child's last item hands Tab to the parent's next.
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, check));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, a2, {XK_Shift_L}));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, a1, {XK_Shift_L}));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, r2, {XK_Shift_L}));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, cancel, {XK_Shift_L}));
    settle();
    EXPECT_TRUE(application.clicked_radios.empty());
    EXPECT_TRUE(application.pressed_buttons.empty());
}

TEST_F(NavigationScene, ArrowsMoveWithinTheRadioGroupAndClickWhereTheyLand)
{
    focus(r2);
    ASSERT_TRUE(key_moves_focus_to(XK_Up, r1));
    ASSERT_TRUE(toolkit.run_until([&] { return zebk_ctl_is_checked(r1) != FALSE; }));
    ASSERT_TRUE(key_moves_focus_to(XK_Up, r3));
    ASSERT_TRUE(key_moves_focus_to(XK_Down, r1));
    ASSERT_TRUE(key_moves_focus_to(XK_Right, r2));
    ASSERT_TRUE(toolkit.run_until([&] { return application.clicked_radios.size() == 4; }));
    EXPECT_EQ(application.clicked_radios, (std::vector<WINDOW>{r1, r3, r1, r2}));
    // Tab now stops at the member the application checked last.
    focus(cancel);
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, r2));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, a1));
}

TEST_F(NavigationScene, EnterPressesTheFocusedOrTheDefaultButtonAndEscapeTheCancelButton)
{
    focus(check);
    key(XK_Return);
    ASSERT_TRUE(toolkit.run_until([&] { return application.pressed_buttons.size() == 1; }));
    key(XK_Escape);
    ASSERT_TRUE(toolkit.run_until([&] { return application.pressed_buttons.size() == 2; }));
    focus(cancel);
    key(XK_Return);
    ASSERT_TRUE(toolkit.run_until([&] { return application.pressed_buttons.size() == 3; }));
    // A focused push button in the child is pressed itself; Esc in the child, which has no
    // cancel button, reaches the parent's.
    focus(a1);
    key(XK_Return);
    ASSERT_TRUE(toolkit.run_until([&] { return application.pressed_buttons.size() == 4; }));
    focus(a1);
    key(XK_Escape);
    ASSERT_TRUE(toolkit.run_until([&] { return application.pressed_buttons.size() == 5; }));
    EXPECT_EQ(application.pressed_buttons, (std::vector<WINDOW>{ok, cancel, cancel, a1, cancel}));
}

TEST_F(NavigationScene, HiddenDisabledAndDestroyedItemsArePassedOver)
{
    focus(cancel);
    zebk_vobj_destroy(r2);
    zebk_vobj_destroy(a1);
    // With the checked member gone, the group's first member is its tab stop.
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, r1));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, a2));
    zebk_vobj_set_enabled(check, FALSE);
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, ok));
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, a2, {XK_Shift_L}));
    focus(r1);
    ASSERT_TRUE(key_moves_focus_to(XK_Up, r3));
    ASSERT_TRUE(key_moves_focus_to(XK_Up, r1));

    // Gone default and cancel buttons count as absent, also when the child passes a key up.
    zebk_vobj_destroy(ok);
    zebk_vobj_destroy(cancel);
    focus(a2);
    key(XK_Escape);
    focus(r1);
    key(XK_Return);
    key(XK_Escape);
    settle();
    EXPECT_TRUE(application.pressed_buttons.empty());

    // Removing the current item leaves the navigation on a live one, and the group's tab stop
    // on a member that lives.
    EXPECT_EQ(zebv_nav_rem_win(nav, r1), TRUE);
    EXPECT_EQ(zebv_nav_rem_win(nav, r1), FALSE);
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, r3));
}

TEST_F(NavigationScene, AChildWithoutANavigationOfItsOwnPassesTabAndEnterUp)
{
    zebv_nav_destroy(child_nav);
    EXPECT_EQ(zebv_nav_is_valid(child_nav), FALSE);
    // Its hook is back: Tab in the child goes to the parent's next item.
    EXPECT_NE(zebv_win_get_qel(child, nav_child_win_class_name, 0), nullptr);
    focus(a1);
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, check));
    focus(a2);
    ASSERT_TRUE(key_moves_focus_to(XK_Tab, r2, {XK_Shift_L}));
    focus(a2);
    key(XK_Escape);
    ASSERT_TRUE(toolkit.run_until([&] { return application.pressed_buttons.size() == 1; }));
    EXPECT_EQ(application.pressed_buttons.front(), cancel);

    // Ctrl+Tab reaches the child as a plain Tab.
    EVENT ctrl_tab{};
    ctrl_tab.type = E_CHAR;
    ctrl_tab.v.chr.ch = 9;
    ctrl_tab.v.chr.control = TRUE;
    ctrl_tab.v.chr.modifiers = CHAR_MOD_CONTROL;
    zebk_win_dispatch_event(child, &ctrl_tab);
    ASSERT_EQ(child_keys.size(), 1U);
    EXPECT_EQ(child_keys[0].v.chr.ch, 9);
    EXPECT_EQ(child_keys[0].v.chr.modifiers & CHAR_MOD_CONTROL, 0);
    EXPECT_EQ(zebk_scr_get_focus_vobj(), a2);
}

TEST_F(NavigationScene, ItemsAreAddedRemovedAndListedInReverse)
{
    auto listed = [](QEL of) {
        std::vector<WINDOW> wins;
        SLIST list = zebv_nav_list_wins(of);
        for (SLIST_ELT* e = zebv_slist_get_first(list); e != nullptr;
             e = zebv_slist_get_next(list, e))
            wins.push_back(reinterpret_cast<WINDOW>(*zebv_slist_get_data(e)));
        zebv_slist_destroy(list);
        return wins;
    };
    EXPECT_EQ(listed(child_nav), (std::vector<WINDOW>{a2, a1}));
    WINDOW a3 = control(child, WC_PUSHBUTTON, 13, row(2));
    WINDOW missing = control(child, WC_PUSHBUTTON, 14, row(3));
    EXPECT_EQ(zebv_nav_add_win(child_nav, a3, missing, NAV_ADD_BEFORE), FALSE);
    EXPECT_EQ(listed(child_nav), (std::vector<WINDOW>{a2, a1}));
    EXPECT_EQ(zebv_nav_add_win(child_nav, a3, a2, NAV_ADD_BEFORE), TRUE);
    EXPECT_EQ(zebv_nav_add_win(child_nav, missing, nullptr, NAV_ADD_FIRST), TRUE);
    EXPECT_EQ(listed(child_nav), (std::vector<WINDOW>{a2, a3, a1, missing}));
    EXPECT_EQ(zebv_nav_rem_win(child_nav, a3), TRUE);
    EXPECT_EQ(listed(child_nav), (std::vector<WINDOW>{a2, a1, missing}));

    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebv_nav_add_win(child_nav, nullptr, nullptr, NAV_ADD_LAST), FALSE);
    EXPECT_EQ(zebv_nav_add_win(child_nav, top, nullptr, NAV_ADD_LAST), FALSE);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kIncorrectWindowType, kIncorrectWindowType}));
    EXPECT_EQ(zebv_nav_list_wins(nullptr), nullptr);
    EXPECT_EQ(zebv_nav_is_valid(nav), TRUE);
    EXPECT_EQ(zebv_nav_is_valid(reinterpret_cast<QEL>(top)), FALSE);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_NAV_ACTIVE), 1);
}

TEST_F(NavigationScene, CreationFailsWithoutLeavingAnObject)
{
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebv_nav_create(top, nullptr), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kWrongState});

    // A window that cannot be an item undoes the whole creation.
    errors.clear();
    zebv_nav_destroy(child_nav);
    SLIST items = list_of({a1, top});
    EXPECT_EQ(zebv_nav_create(child, items), nullptr);
    zebv_slist_destroy(items);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kIncorrectWindowType, kFailedToCreateObject}));
    EXPECT_EQ(zebv_win_get_nav(child), nullptr);

    // Without navigations the keys go on to the windows as usual.
    zebv_nav_destroy(nav);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_NAV_ACTIVE), 0);
    focus(a1);
    key(XK_Tab);
    settle();
    EXPECT_EQ(zebk_scr_get_focus_vobj(), a1);
}

}  // namespace
