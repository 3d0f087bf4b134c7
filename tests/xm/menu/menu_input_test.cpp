// Menus worked with real input on a private server with a window manager: a bar rebuilt from
// a new tree and then used by keyboard, accelerators, a font menu, and a pop-up menu on a
// child window that lies inside its document.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <X11/IntrinsicP.h>
#include <X11/keysym.h>
#include <Xm/Xm.h>

#include "core/resource/accelerators.h"
#include "core/window/record.h"
#include "native/menu/item_widgets.h"
#include "tests/xm/menu/menu_fixture.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/window/task_window.h"
#include "zeb/font.h"
#include "zeb/menu.h"
#include "zeb/win.h"

namespace {

using namespace std::chrono_literals;

using zeb::test::heard_events;
using zeb::test::Item;
using zeb::test::make_tree;
using zeb::test::managed_names;
using zeb::test::TreePtr;

constexpr unsigned char kOn = MENU_ITEM_ENABLED;
// Each constant builds on the one before, so kChecked is enabled, checkable and checked together.
constexpr unsigned char kToggle = kOn | MENU_ITEM_CHECKABLE;
constexpr unsigned char kChecked = kToggle | MENU_ITEM_CHECKED;

using Command = std::tuple<short, short, short>;  // tag, shift, control

// XtIsRealized comes first because an unrealized widget has no window to ask about. IsViewable
// means that the window and its ancestors are mapped, which is more than being mapped itself.
bool viewable(Widget widget)
{
    XWindowAttributes attributes{};
    return XtIsRealized(widget) &&
           XGetWindowAttributes(zeb_display, XtWindow(widget), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

Widget bar_of(WINDOW win)
{
    return zeb::record(win)->part.window.menubar;
}

struct At {
    int x;
    int y;
};

// The middle is taken in the widget's own coordinates and then translated to the root window,
// which is what the pointer needs. A widget 81 wide and 20 high gives the offset (40, 10), as the
// halves are cut to whole pixels.
At center_of(Widget widget)
{
    Position x = 0;
    Position y = 0;
    XtTranslateCoords(widget, static_cast<Position>(widget->core.width / 2),
                      static_cast<Position>(widget->core.height / 2), &x, &y);
    return {x, y};
}

class MenuInput : public testing::Test {
protected:
    Display* x() const { return toolkit.observer(); }

    // Waits until the window is on screen and has the keyboard.
    void show_and_focus(WINDOW win)
    {
        // The shell must be viewable before the focus is asked for, since the X server answers
        // XSetInputFocus on an unviewable window with BadMatch.
        Widget shell = zeb::record(win)->outer_widget;
        ASSERT_TRUE(zeb::test::pump_until([shell] { return viewable(shell); }));
        const Window target = XtWindow(shell);
        ASSERT_TRUE(zeb::test::pump_until([this, target] {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(x(), &focus, &revert);
            // The request is repeated on each round until the server reports the shell as the
            // focus. The result compares the value read before the request, so a round that asks
            // for the focus never succeeds itself; a later one has to confirm it.
            if (focus != target)
                XSetInputFocus(x(), target, RevertToParent, CurrentTime);
            return focus == target;
        }));
    }

    void click_at(At at)
    {
        // The click carries no position of its own, so the pointer has to be moved first.
        zeb::test::move_pointer(x(), 0, at.x, at.y);
        zeb::test::click(x(), Button1);
    }

    // Waits for the pull-down of the cascade to be posted.
    static void wait_posted(Widget pulldown)
    {
        // The test for null comes before XtParent, because a cascade that was not found arrives
        // here as a null pull-down.
        ASSERT_NE(pulldown, nullptr);
        // A Motif pull-down is a child of a menu shell, and it is the shell that is mapped when
        // the menu is posted, so the shell is the one to watch.
        Widget shell = XtParent(pulldown);
        ASSERT_TRUE(zeb::test::pump_until([shell] { return viewable(shell); }));
    }

    // The commands heard, once there are as many as expected.
    static std::vector<Command> commands(std::size_t count)
    {
        // The wait counts all recorded events, while the result holds commands alone. The outcome
        // of the wait is not tested here: when time runs out, the caller gets the shorter list and
        // its comparison shows what is missing.
        zeb::test::pump_until([count] { return heard_events().size() >= count; });
        std::vector<Command> seen;
        for (const auto& heard : heard_events()) {
            if (heard.type == E_COMMAND)
                seen.emplace_back(heard.tag, heard.shift, heard.control);
        }
        return seen;
    }

    // gtest builds a new fixture object for each test, so the toolkit is set up again for each one
    // and no window is carried over.
    zeb::test::RunningToolkit toolkit;
};

TEST_F(MenuInput, ABarReorderedRenamedAndCutDownIsUsedByItsNewMnemonics)
{
    const TreePtr first = make_tree({{.tag = 1,
                                      .text = "File",
                                      .submenu = {{.tag = 101, .text = "New", .mnemonic = 'N'},
                                                  {.tag = 102, .text = "Open", .mnemonic = 'O'},
                                                  {.tag = 103, .text = "Close", .mnemonic = 'C'},
                                                  {.tag = 104, .text = "Exit", .mnemonic = 'x'}},
                                      .mnemonic = 'F'},
                                     {.tag = 2,
                                      .text = "Edit",
                                      .submenu = {{.tag = 201, .text = "Cut", .mnemonic = 't'}},
                                      .mnemonic = 'E'}});
    WINDOW win = zeb::test::window_with_menu(first.get());
    ASSERT_NE(win, nullptr);
    // Widgets are looked up by "item_" and the tag, so tag 1 is item_1. The widgets are fetched
    // before the tree is replaced, because the checks below compare old pointers with new ones.
    Widget file = zeb::test::pulldown_of(bar_of(win), "item_1");
    Widget exit = zeb::test::child_named(file, "item_104");
    Widget open = zeb::test::child_named(file, "item_102");

    // Exit moves to the top as Quit, Open is renamed, Close and the Edit menu go.
    const TreePtr second =
        make_tree({{.tag = 1,
                    .text = "File",
                    .submenu = {{.tag = 104, .text = "Quit", .mnemonic = 'Q'},
                                {.tag = 102, .text = "Open file", .mnemonic = 'p'},
                                {.tag = 101, .text = "New", .mnemonic = 'N'}},
                    .mnemonic = 'F'}});
    zebk_menu_set_tree(win, second.get());
    // Tag 2, the Edit cascade, is not in the second tree and so must no longer be managed on the
    // bar.
    EXPECT_EQ(managed_names(bar_of(win)), "item_1");
    EXPECT_EQ(managed_names(file), "item_104 item_102 item_101");
    // The moved item keeps its widget; the items it passed get new ones.
    EXPECT_EQ(zeb::test::child_named(file, "item_104"), exit);
    // The old pointer is only compared and never followed, as its widget may be gone by now.
    EXPECT_NE(zeb::test::child_named(file, "item_102"), open);
    EXPECT_EQ(zeb::test::label_of(exit), "Quit");
    // The tree handed back belongs to the caller, and TreePtr frees it. Both trees are compared as
    // text, which covers tags, flags, mnemonics and order but not addresses.
    const TreePtr back(zebk_menu_get_tree(win));
    EXPECT_EQ(zeb::test::describe(back.get()), zeb::test::describe(second.get()));

    show_and_focus(win);
    // Alt and the cascade's mnemonic post the menu; an item's mnemonic chooses it, and so do
    // the arrow keys and Return.
    zeb::test::type_key(x(), XK_f, {XK_Alt_L});
    wait_posted(file);
    // In the first tree Open had the mnemonic O; p belongs to the second tree, so command 102
    // shows that the new mnemonic is in force.
    zeb::test::type_key(x(), XK_p);
    EXPECT_EQ(commands(1), (std::vector<Command>{{102, 0, 0}}));

    zeb::test::type_key(x(), XK_f, {XK_Alt_L});
    wait_posted(file);
    // The order is now 104, 102, 101. The first Down is expected to reach 102, which means that a
    // freshly posted menu starts on 104, its first item.
    for (const char* name : {"item_102", "item_101"}) {
        zeb::test::type_key(x(), XK_Down);
        Widget next = zeb::test::child_named(file, name);
        // Waiting for the focus after each Down keeps the next key from being sent before the
        // highlight has moved. Without it, Return could choose an item further up.
        ASSERT_TRUE(zeb::test::pump_until([file, next] { return XmGetFocusWidget(file) == next; }))
            << name;
    }
    zeb::test::type_key(x(), XK_Return);
    // The list of events is not cleared between the steps, so each expectation repeats the earlier
    // commands and adds one. A command sent twice would show up here.
    EXPECT_EQ(commands(2), (std::vector<Command>{{102, 0, 0}, {101, 0, 0}}));

    zeb::test::type_key(x(), XK_f, {XK_Alt_L});
    wait_posted(file);
    // Quit was Exit with the mnemonic x in the first tree. Its widget was kept, so this also shows
    // that a kept widget takes on the new mnemonic and still sends its tag, 104.
    zeb::test::type_key(x(), XK_q);
    EXPECT_EQ(commands(3), (std::vector<Command>{{102, 0, 0}, {101, 0, 0}, {104, 0, 0}}));
}

TEST_F(MenuInput, AcceleratorsOnLettersPunctuationAndVirtualKeysSendTheirCommands)
{
    // Accelerator texts made as the resource reader makes them from its accelerator table.
    struct Key {
        // The texts are stored in the array itself and the items below point into it. The array
        // must therefore outlive the call of make_tree, which makes its own copies.
        ACCEL_ENTRY entry;
        char text[32];
        char translation[64];
    };
    Key keys[] = {
        {{301, 'S', ACCEL_CTRL | ACCEL_SHIFT}, {}, {}},
        {{302, '/', ACCEL_CTRL}, {}, {}},
        {{303, 127, 0}, {}, {}},  // the delete key
    };
    std::vector<Item> items;
    for (Key& key : keys) {
        // The one call fills both buffers: text is what the menu shows and translation is what Xt
        // parses. For the first entry the translation is "Ctrl Shift <Key>S".
        ASSERT_TRUE(zeb::res::accelerator_texts(key.entry, key.text, key.translation));
        items.push_back(
            {.tag = key.entry.tag, .text = "item", .key = key.translation, .accel_text = key.text});
    }
    // A translation written by the application that names the character itself.
    items.push_back({.tag = 304, .text = "Period", .key = "Ctrl <Key>.", .accel_text = "Ctrl+."});
    const TreePtr tree = make_tree({{.tag = 1, .text = "Edit", .submenu = items}});
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);
    EXPECT_STREQ(keys[0].translation, "Ctrl Shift <Key>S");
    EXPECT_STREQ(keys[1].text, "Ctrl+/");

    show_and_focus(win);
    struct Press {
        unsigned long keysym;
        std::vector<unsigned long> held;
        Command command;
    };
    // Shift is reported as 1 and control as 4 when held, and as 0 otherwise. Ctrl+Shift+S thus
    // gives {301, 1, 4} and the delete key alone gives {303, 0, 0}.
    const Press presses[] = {
        {XK_s, {XK_Control_L, XK_Shift_L}, {301, 1, 4}},
        {XK_slash, {XK_Control_L}, {302, 0, 4}},
        {XK_Delete, {}, {303, 0, 0}},
        {XK_period, {XK_Control_L}, {304, 0, 4}},
    };
    std::vector<Command> expected;
    for (const Press& press : presses) {
        // The tag is added to failure messages, since all presses share the same check.
        SCOPED_TRACE(std::get<0>(press.command));
        zeb::test::type_key(x(), press.keysym, press.held);
        expected.push_back(press.command);
        // The whole history is compared after each press. An accelerator that fires twice, or that
        // also sets off another item, makes the list differ from the expected one.
        EXPECT_EQ(commands(expected.size()), expected);
    }
}

TEST_F(MenuInput, AFontMenuItemSendsTheMenuFontChangedAndTheWindowFontStaysApart)
{
    // System, 10 and Bold are the checked items, one for each part of a font, and the expectations
    // below are derived from them.
    const TreePtr tree = make_tree(
        {{.tag = MENU_TAG_FONT_MENU,
          .text = "Font",
          .submenu = {{.tag = MENU_TAG_FONT_HELVETICA, .text = "Helvetica", .flags = kToggle},
                      {.tag = MENU_TAG_FONT_TIMES, .text = "Times", .flags = kToggle},
                      {.tag = MENU_TAG_FONT_SYSTEM, .text = "System", .flags = kChecked},
                      {.tag = MENU_TAG_SIZE_10, .text = "10", .flags = kChecked},
                      {.tag = MENU_TAG_SIZE_24, .text = "24", .flags = kToggle}}},
         {.tag = MENU_TAG_STYLE_MENU,
          .text = "Style",
          .submenu = {{.tag = MENU_TAG_STYLE_PLAIN, .text = "Plain", .flags = kToggle},
                      {.tag = MENU_TAG_STYLE_BOLD, .text = "Bold", .flags = kChecked},
                      {.tag = MENU_TAG_STYLE_ITALIC, .text = "Italic", .flags = kToggle}}}});
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);
    // The menu font comes from the checked items, not from the window's drawing font.
    const zeb::WindowRecord& w = *zeb::record(win);
    // With FALSE the font still belongs to the menu, so it is not destroyed here, unlike the one
    // fetched with TRUE further down.
    FONT menu_font = zebk_menu_get_font_sel(win, FALSE);
    ASSERT_NE(menu_font, nullptr);
    EXPECT_NE(menu_font, w.window_font);
    EXPECT_EQ(zebv_font_get_size(menu_font), 10);
    EXPECT_EQ(zebv_font_get_style(menu_font), FONT_STYLE_BOLD);
    // The window may have no drawing font; the 0 is then a filler, and the later comparison is
    // skipped under the same condition.
    const long window_size = w.window_font != nullptr ? zebv_font_get_size(w.window_font) : 0;

    show_and_focus(win);
    Widget bar = bar_of(win);
    // item_32065 is the Font cascade and item_32067 the Times item, both named after their tags.
    Widget fonts = zeb::test::pulldown_of(bar, "item_32065");
    click_at(center_of(zeb::test::child_named(bar, "item_32065")));
    wait_posted(fonts);
    click_at(center_of(zeb::test::child_named(fonts, "item_32067")));
    // This has to be an ASSERT, because the next line reads element 0, which does not exist in an
    // empty list.
    ASSERT_TRUE(zeb::test::pump_until([] { return !heard_events().empty(); }));
    // The reference points into the vector, so it must be read before another event is recorded,
    // which could move the elements.
    const auto& font = heard_events()[0];
    EXPECT_EQ(font.type, E_FONT);
    EXPECT_EQ(font.family, "times");
    // Choosing Times changes the family alone; size 10 and bold are taken over from the menu font.
    EXPECT_EQ(font.size, 10);
    EXPECT_EQ(font.style, FONT_STYLE_BOLD);

    // The check marks and both fonts stay until the application shows its choice.
    EXPECT_EQ(zeb::xt::get(zeb::test::child_named(fonts, "item_32067"), zeb::xt::toggle_state),
              XmUNSET);
    EXPECT_STREQ(zebv_font_get_family(zebk_menu_get_font_sel(win, FALSE)), "system");
    // TRUE gives a copy that the caller owns. Changing its family does not touch the menu, which
    // changes when the copy is passed to zebk_menu_set_font_sel.
    FONT times = zebk_menu_get_font_sel(win, TRUE);
    zebv_font_set_family(times, "times");
    zebk_menu_set_font_sel(win, times);
    // The copy can go at once, because the menu keeps a font of its own and not this pointer.
    zebv_font_destroy(times);
    EXPECT_EQ(zeb::xt::get(zeb::test::child_named(fonts, "item_32067"), zeb::xt::toggle_state),
              XmSET);
    if (w.window_font != nullptr) {
        EXPECT_EQ(zebv_font_get_size(w.window_font), window_size);
    }
    EXPECT_NE(zebk_menu_get_font_sel(win, FALSE), w.window_font);
}

TEST_F(MenuInput, APopupOnAChildWindowOpensAtThePointOnTheScreen)
{
    const RECT outer{60, 80, 300, 420};
    WINDOW doc = zebk_win_create(W_DOC, &outer, "Popup", 0, xm_task_win,
                                 WIN_FLAG_NO_MENUBAR | WIN_FLAG_PLACE, -1,
                                 zeb::test::recording_handler, nullptr);
    ASSERT_NE(doc, nullptr);
    const RECT inner{50, 70, 150, 230};
    WINDOW child =
        zebk_win_create(W_PLAIN, &inner, "", 0, doc, 0, -1, zeb::test::recording_handler, nullptr);
    ASSERT_NE(child, nullptr);
    Widget client = zeb::record(child)->client_widget;
    // The child must be on screen before the menu is opened, as its position on the server is
    // compared with that of the menu below.
    ASSERT_TRUE(zeb::test::pump_until([client] { return viewable(client); }));

    const TreePtr tree = make_tree({{.tag = 500, .text = "Cut"}, {.tag = 501, .text = "Copy"}});
    const POINT point{20, 30};
    ASSERT_EQ(zebk_menu_popup(tree.get(), child, point, MENU_POPUP_LEFT, 0), TRUE);
    ASSERT_GT(client->core.num_popups, 0u);
    // The call returns just a success flag, so the menu's shell is taken from the client widget.
    // Xt appends to the popup list, which makes the last entry the newest; the ASSERT above keeps
    // the index from wrapping below zero.
    Widget shell = client->core.popup_list[client->core.num_popups - 1];
    ASSERT_TRUE(zeb::test::pump_until([shell] { return viewable(shell); }));

    // Where the server has the child's client area and the menu.
    const Window root = DefaultRootWindow(x());
    int client_x = 0;
    int client_y = 0;
    Window below = 0;
    // The origin (0, 0) of the client window, translated to the root, is its place on the screen.
    // The server is asked instead of the widgets, so window manager decoration and nesting are
    // already included.
    XTranslateCoordinates(x(), XtWindow(client), root, 0, 0, &client_x, &client_y, &below);
    Window parent = 0;
    int menu_x = 0;
    int menu_y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // XGetGeometry gives a position relative to the parent window. Menu shells bypass the window
    // manager and stay direct children of the root, so here it is a screen position. The variable
    // parent receives the root window, not the parent.
    XGetGeometry(x(), XtWindow(shell), &parent, &menu_x, &menu_y, &width, &height, &border, &depth);
    // The document lies away from the screen's corner, so that the child's place in it and
    // its place on the screen differ.
    EXPECT_GT(client_x, outer.left);
    EXPECT_GT(client_y, outer.top);
    // The point is given relative to the child's client area, so the menu's corner must be the
    // client origin plus the point, with no offset for the document.
    EXPECT_EQ(menu_x, client_x + point.h);
    EXPECT_EQ(menu_y, client_y + point.v);

    Widget menu = reinterpret_cast<CompositeWidget>(shell)->composite.children[0];
    // child_named returns the first match, and the expected command is 500, the tag of the first
    // item in the tree.
    click_at(center_of(zeb::test::child_named(menu, "pushbutton")));
    EXPECT_EQ(commands(1), (std::vector<Command>{{500, 0, 0}}));
}

}  // namespace
