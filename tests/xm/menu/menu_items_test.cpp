// Menu bar items by tag: check marks, sensitivity, labels, the font menus and what choosing an
// item sends.
#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <Xm/Xm.h>

#include "core/window/record.h"
#include "native/font/xfont.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "tests/support/errors.h"
#include "tests/xm/menu/menu_fixture.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "zeb/dm.h"
#include "zeb/font.h"
#include "zeb/menu.h"
#include "zeb/win.h"

namespace {

using zeb::test::heard_events;
using zeb::test::Item;
using zeb::test::make_tree;
using zeb::test::TreePtr;

// The about box is modal: it closes itself once it is up, as its OK button would.
void close_about_box(XtPointer, XtIntervalId*)
{
    // Walks the toolkit's dialog list for an about box that is shown and not merely kept for
    // reuse. It returns straight after destroying the box, since the record must not be followed
    // any further.
    for (zeb::WindowRecord* w = zeb::xm_list_dialog; w != nullptr; w = w->next) {
        if (w->part.dialog.resource_mark == RES_ID_ABOUT_BOX &&
            w->part.dialog.hidden_for_reuse == 0 && w->visible != 0) {
            zebk_vobj_destroy(zeb::handle(w));
            return;
        }
    }
    // Xt timeouts fire once, so the search arms itself again every 20 ms until it has found the
    // box.
    XtAppAddTimeOut(zeb_context, 20, &close_about_box, nullptr);
}

constexpr unsigned char kOn = MENU_ITEM_ENABLED;
constexpr unsigned char kToggle = kOn | MENU_ITEM_CHECKABLE;
constexpr unsigned char kChecked = kToggle | MENU_ITEM_CHECKED;

// The four items cover the cases the tests need: a plain item with a mnemonic, a toggle that
// starts checked, an item that starts disabled, and the reserved about item.
std::vector<Item> commands()
{
    return {
        {.tag = 101, .text = "Open", .mnemonic = 'O'},
        {.tag = 201, .text = "Wrap", .flags = kChecked},
        {.tag = 103, .text = "Exit", .flags = 0},
        {.tag = MENU_TAG_ABOUT, .text = "About"},
    };
}

// The flags of Bold and Plain are the caller's to choose, so a test can set the starting style.
// System and 14 are checked in either case: font_bar(kToggle) starts as system, 14, plain, and
// font_bar(kChecked, kToggle) as system, 14, bold.
std::vector<Item> font_bar(unsigned char bold, unsigned char plain = kChecked)
{
    return {
        {.tag = 1, .text = "File", .submenu = commands()},
        {.tag = MENU_TAG_FONT_MENU,
         .text = "Font",
         .submenu = {{.tag = MENU_TAG_FONT_HELVETICA, .text = "Helvetica", .flags = kToggle},
                     {.tag = MENU_TAG_FONT_TIMES, .text = "Times", .flags = kToggle},
                     {.tag = MENU_TAG_FONT_SYSTEM, .text = "System", .flags = kChecked},
                     {.tag = MENU_TAG_FONT_COURIER, .text = "Courier", .flags = kToggle},
                     {.tag = MENU_TAG_FONT_DIALOG, .text = "Other...", .flags = kToggle},
                     {.tag = 31998, .flags = MENU_ITEM_SEPARATOR},
                     {.tag = MENU_TAG_SIZE_8, .text = "8", .flags = kToggle},
                     {.tag = MENU_TAG_SIZE_10, .text = "10", .flags = kToggle},
                     {.tag = MENU_TAG_SIZE_12, .text = "12", .flags = kToggle},
                     {.tag = MENU_TAG_SIZE_14, .text = "14", .flags = kChecked},
                     {.tag = MENU_TAG_SIZE_18, .text = "18", .flags = kToggle},
                     {.tag = MENU_TAG_SIZE_24, .text = "24", .flags = kToggle}}},
        {.tag = MENU_TAG_STYLE_MENU,
         .text = "Style",
         .submenu = {{.tag = MENU_TAG_STYLE_PLAIN, .text = "Plain", .flags = plain},
                     {.tag = MENU_TAG_STYLE_BOLD, .text = "Bold", .flags = bold},
                     {.tag = MENU_TAG_STYLE_ITALIC, .text = "Italic", .flags = kToggle}}},
    };
}

// The widget comes from the bar's table of tags, so an item in a pull-down is found without naming
// its cascade. The table is dereferenced directly, so the window must have a menu bar.
Widget item(WINDOW win, short tag)
{
    Widget bar = zeb::record(win)->part.window.menubar;
    return zeb::zebki_menu_table_find(*zeb::zebki_menu_table(bar), tag);
}

bool checked(WINDOW win, short tag)
{
    return zeb::xt::get(item(win, tag), zeb::xt::toggle_state) == XmSET;
}

// This works for cascades as well as for items; the font tests use it on the Style menu.
bool enabled(WINDOW win, short tag)
{
    return zeb::xt::get(item(win, tag), zeb::xt::sensitive) != False;
}

struct FontDeleter {
    void operator()(zeb_font* font) const { zebv_font_destroy(font); }
};
using FontPtr = std::unique_ptr<zeb_font, FontDeleter>;

// The caller owns the font and must keep the FontPtr alive while it passes the raw pointer on.
FontPtr font(const char* family, long size, long style)
{
    FontPtr f(zebv_font_create());
    zebv_font_set_family(f.get(), family);
    zebv_font_set_size(f.get(), size);
    zebv_font_set_style(f.get(), style);
    return f;
}

// Calls the item's callbacks as Motif does, with the modifier state of a button release.
void choose(Widget widget, const char* list, unsigned int state)
{
    XEvent release{};
    release.type = ButtonRelease;
    // X reports the state from just before the event, so a release of button 1 still has
    // Button1Mask set. The code that reads the modifiers must not be confused by that bit.
    release.xbutton.state = state | Button1Mask;
    XmAnyCallbackStruct data{XmCR_ACTIVATE, &release};
    // The callbacks run before this returns, without pointer, server input or a posted menu.
    // Events that they queue are not delivered until the loop is pumped.
    XtCallCallbacks(widget, const_cast<char*>(list), &data);
}

// Static storage starts as zeros, so code that looks into this handle reads valid memory but finds
// no window there.
WINDOW not_a_window()
{
    static long block[16];
    return reinterpret_cast<WINDOW>(block);
}

// Returns whether enough events came in time. A false result is useful too: with a short deadline
// it shows that nothing further arrived.
bool heard(std::size_t count, std::chrono::milliseconds deadline = std::chrono::milliseconds(2000))
{
    return zeb::test::pump_until([count] { return heard_events().size() >= count; }, deadline);
}

TEST(MenuItems, ChecksEnablingAndTitlesGoByTag)
{
    zeb::test::RunningToolkit toolkit;
    const TreePtr tree = make_tree({{.tag = 1, .text = "File", .submenu = commands()}});
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);

    // Item 201 starts checked and 103 disabled, so both calls have to change something for the
    // checks to pass.
    zebk_menu_set_item_checked(win, 201, FALSE);
    EXPECT_FALSE(checked(win, 201));
    zebk_menu_set_item_enabled(win, 103, TRUE);
    EXPECT_TRUE(enabled(win, 103));

    // "~" marks the mnemonic; a title without it leaves the mnemonic.
    zebk_menu_set_item_title(win, 103, "E~xit");
    EXPECT_EQ(zeb::test::label_of(item(win, 103)), "Exit");
    EXPECT_EQ(zeb::xt::get(item(win, 103), zeb::xt::mnemonic), static_cast<KeySym>('x'));
    // Quit has no x in it, yet the mnemonic stays x from the title before, so a title without a
    // mark does not clear it.
    zebk_menu_set_item_title(win, 103, "Quit");
    EXPECT_EQ(zeb::test::label_of(item(win, 103)), "Quit");
    EXPECT_EQ(zeb::xt::get(item(win, 103), zeb::xt::mnemonic), static_cast<KeySym>('x'));

    // Reserved items may be missing from a bar; application items may not.
    zeb::test::ErrorCapture capture;
    // Neither tag is in this bar, and the calls must pass without a message. The first misuse
    // below does the same with the application tag 999 and must raise one.
    zebk_menu_set_item_enabled(win, MENU_TAG_FONT_DIALOG, FALSE);
    zebk_menu_set_item_enabled(win, MENU_TAG_FONT_MENUS, FALSE);
    EXPECT_TRUE(capture.ids().empty());
    struct Misuse {
        // A plain function pointer is enough because the lambdas capture nothing; the window is
        // handed in as the argument.
        void (*call)(WINDOW);
        MSG_ID fatal;
    };
    const Misuse misuses[] = {
        {[](WINDOW w) { zebk_menu_set_item_checked(w, 999, TRUE); }, 0x0034B41E},
        {[](WINDOW w) { zebk_menu_set_item_checked(w, MENU_TAG_ABOUT, TRUE); }, 0x0034B423},
        {[](WINDOW w) { zebk_menu_set_item_enabled(w, 0, TRUE); }, 0x0034B428},
        {[](WINDOW w) { zebk_menu_set_item_title(w, -3, "x"); }, 0x0034B42D},
        {[](WINDOW w) { zebk_menu_set_item_title(w, 101, nullptr); }, 0x0034B432},
        {[](WINDOW w) { zebk_menu_set_tree(w, nullptr); }, 0x0034B43C},
        {[](WINDOW) { zebk_menu_set_item_enabled(xm_screen_win, 101, TRUE); }, 0x0034B40F},
        {[](WINDOW) { zebk_menu_set_item_enabled(not_a_window(), 101, TRUE); }, 0x0034B40A},
    };
    for (const Misuse& m : misuses) {
        capture.clear();
        m.call(win);
        // The list must hold exactly this one id, so a misuse that raised a second message after
        // the first would fail as well.
        EXPECT_EQ(capture.ids(), std::vector<MSG_ID>{m.fatal});
    }
}

TEST(MenuItems, FontMenusStartFromTheirChecksAndShowTheFontTheyAreGiven)
{
    zeb::test::RunningToolkit toolkit;
    // Plain is left unchecked here, so that Bold is the one checked style and the starting font is
    // system, 14, bold.
    const TreePtr tree = make_tree(font_bar(kChecked, kToggle));
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);
    FONT menu_font = zebk_menu_get_font_sel(win, FALSE);
    ASSERT_NE(menu_font, nullptr);
    EXPECT_STREQ(zebv_font_get_family(menu_font), "system");
    EXPECT_EQ(zebv_font_get_size(menu_font), 14);
    EXPECT_EQ(zebv_font_get_style(menu_font), FONT_STYLE_BOLD);

    const FontPtr courier = font("courier", 12, FONT_STYLE_BOLD | FONT_STYLE_ITALIC);
    zebk_menu_set_font_sel(win, courier.get());
    EXPECT_TRUE(checked(win, MENU_TAG_FONT_COURIER));
    EXPECT_FALSE(checked(win, MENU_TAG_FONT_SYSTEM));
    EXPECT_FALSE(checked(win, MENU_TAG_SIZE_14));
    // Which styles courier has depends on the fonts of the server, so the expected marks are
    // worked out from what it offers. If it offers bold but no italic, Bold is checked and Italic
    // is not, although both were asked for.
    const long offered = zeb::zebki_font_get_styles(courier.get());
    EXPECT_EQ(checked(win, MENU_TAG_STYLE_BOLD), (offered & FONT_STYLE_BOLD) != 0);
    EXPECT_EQ(checked(win, MENU_TAG_STYLE_ITALIC), (offered & FONT_STYLE_ITALIC) != 0);
    EXPECT_FALSE(checked(win, MENU_TAG_STYLE_PLAIN));
    EXPECT_TRUE(enabled(win, MENU_TAG_STYLE_MENU));
    // The sizes the server has for the family are the ones offered.
    const int* sizes = zeb::zebki_font_get_point_sizes(courier.get());
    ASSERT_NE(sizes, nullptr);
    bool has_12 = false;
    // The list ends with -1, and an entry of 0 counts as offering all sizes. So {8, 12, -1} and
    // {0, -1} both have 12, while {8, 10, -1} does not, and then the item must be neither checked
    // nor enabled.
    for (const int* s = sizes; *s != -1; ++s)
        has_12 = has_12 || *s == 12 || *s == 0;
    EXPECT_EQ(checked(win, MENU_TAG_SIZE_12), has_12);
    EXPECT_EQ(enabled(win, MENU_TAG_SIZE_12), has_12);
    // The menu font is a copy of what was shown.
    EXPECT_STREQ(zebv_font_get_family(zebk_menu_get_font_sel(win, FALSE)), "courier");

    // "fixed" shows as the system family; a family of no item as the font dialog's item.
    const FontPtr fixed = font("fixed", 12, FONT_STYLE_PLAIN);
    zebk_menu_set_font_sel(win, fixed.get());
    // The mark has to move from Courier to System, although the font's family is "fixed" and no
    // item has that name.
    EXPECT_TRUE(checked(win, MENU_TAG_FONT_SYSTEM));
    EXPECT_FALSE(checked(win, MENU_TAG_FONT_COURIER));
    EXPECT_TRUE(checked(win, MENU_TAG_STYLE_PLAIN));
    EXPECT_FALSE(checked(win, MENU_TAG_STYLE_BOLD));
    const FontPtr other = font("lucida", 12, FONT_STYLE_PLAIN);
    zebk_menu_set_font_sel(win, other.get());
    EXPECT_TRUE(checked(win, MENU_TAG_FONT_DIALOG));
    EXPECT_FALSE(checked(win, MENU_TAG_FONT_SYSTEM));
    // With a family that has no item of its own, the Style cascade as a whole is disabled; it was
    // enabled for courier above.
    EXPECT_FALSE(enabled(win, MENU_TAG_STYLE_MENU));
    zebk_menu_set_font_sel(win, courier.get());
    // Going back to a listed family has to take the mark off the dialog's item again. It also
    // leaves Courier checked, which gives the null case below something to clear.
    EXPECT_FALSE(checked(win, MENU_TAG_FONT_DIALOG));

    // Null is a valid argument: it removes the menu font, so the getter returns null afterwards,
    // and it clears the family's mark.
    zebk_menu_set_font_sel(win, nullptr);
    EXPECT_EQ(zebk_menu_get_font_sel(win, FALSE), nullptr);
    EXPECT_FALSE(checked(win, MENU_TAG_FONT_COURIER));
}

TEST(MenuItems, ABarWithoutFontMenusHasNoFontToShow)
{
    zeb::test::RunningToolkit toolkit;
    const TreePtr tree = make_tree({{.tag = 1, .text = "File", .submenu = commands()}});
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(zebv_font_get_size(zebk_menu_get_font_sel(win, FALSE)), -2);
    const FontPtr courier = font("courier", 12, FONT_STYLE_PLAIN);
    // The capture starts after the font has been read and the new one made, so the single id can
    // come from zebk_menu_set_font_sel alone.
    zeb::test::ErrorCapture capture;
    zebk_menu_set_font_sel(win, courier.get());
    EXPECT_EQ(capture.ids(), std::vector<MSG_ID>{0x0034B44B});
}

TEST(MenuItems, ChoosingAnItemQueuesItsCommandWithTheModifiersHeld)
{
    zeb::test::RunningToolkit toolkit;
    const TreePtr tree = make_tree(font_bar(kToggle));
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);

    // The three calls are made without pumping in between, so this also shows that the commands
    // wait in the queue and keep their order.
    choose(item(win, 101), XmNactivateCallback, 0);
    choose(item(win, 101), XmNactivateCallback, ShiftMask | ControlMask);
    choose(item(win, 101), XmNactivateCallback, ControlMask);
    // Elements 0 to 2 are read next, so the test has to stop here if fewer than three events came.
    ASSERT_TRUE(heard(3));
    const std::vector<std::tuple<short, short, short>> commands_heard = {
        {heard_events()[0].tag, heard_events()[0].shift, heard_events()[0].control},
        {heard_events()[1].tag, heard_events()[1].shift, heard_events()[1].control},
        {heard_events()[2].tag, heard_events()[2].shift, heard_events()[2].control},
    };
    // Shift alone maps to 1 and control to 4. The Button1Mask that choose adds leaves no trace, as
    // the first command has 0 for both.
    EXPECT_EQ(commands_heard, (std::vector<std::tuple<short, short, short>>{
                                  {101, 0, 0}, {101, 1, 4}, {101, 0, 4}}));

    // Motif has flipped a checked toggle before its callback; the mark comes back, and only
    // the application takes it away.
    heard_events().clear();
    // choose runs the callbacks without Motif's own handling of the click, so the flip that would
    // come before them is made by hand.
    zeb::xt::set(item(win, 201), zeb::xt::toggle_state, XmUNSET);
    choose(item(win, 201), XmNvalueChangedCallback, 0);
    // Checked before the loop is pumped: the mark must be restored within the callback itself, not
    // when the command is delivered.
    EXPECT_TRUE(checked(win, 201));
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(heard_events()[0].type, E_COMMAND);
    EXPECT_EQ(heard_events()[0].tag, 201);

    // The about item shows its box and sends nothing; help on an item arrives at once.
    heard_events().clear();
    // The timer must be armed before the item is chosen. The box is modal and runs its own loop
    // inside choose, so a timer armed on the next line would come too late to close it.
    XtAppAddTimeOut(zeb_context, 20, &close_about_box, nullptr);
    choose(item(win, MENU_TAG_ABOUT), XmNactivateCallback, 0);
    choose(item(win, 103), XmNhelpCallback, 0);
    // There is no wait here. One event in the list shows that help reached the handler within the
    // callback, and that the about item sent nothing while its box was up.
    ASSERT_EQ(heard_events().size(), 1u);
    EXPECT_EQ(heard_events()[0].type, E_HELP);
    EXPECT_EQ(heard_events()[0].tag, 103);
    // Allows 200 ms for a late command from the about item; the test passes when the wait runs
    // out.
    EXPECT_FALSE(heard(2, std::chrono::milliseconds(200)));
}

TEST(MenuItems, FontItemsSendTheMenuFontChangedAndLeaveItAsItWas)
{
    zeb::test::RunningToolkit toolkit;
    const TreePtr tree = make_tree(font_bar(kToggle));
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);

    // Bold twice from a plain menu font: bold both times.
    choose(item(win, MENU_TAG_STYLE_BOLD), XmNvalueChangedCallback, 0);
    // If the first choice had left Bold set in the menu font, a second one that toggled would
    // switch it off again. Both must therefore start from the same plain font.
    choose(item(win, MENU_TAG_STYLE_BOLD), XmNvalueChangedCallback, 0);
    choose(item(win, MENU_TAG_SIZE_24), XmNvalueChangedCallback, 0);
    choose(item(win, MENU_TAG_FONT_TIMES), XmNvalueChangedCallback, 0);
    ASSERT_TRUE(heard(4));
    // The columns are size and style, and each row is one change to the untouched font system, 14,
    // plain. If the choices added up, the third row would be 24 with bold and the fourth would
    // have 24 instead of 14.
    const long expected[][2] = {{14, FONT_STYLE_BOLD}, {14, FONT_STYLE_BOLD}, {24, 0}, {14, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(heard_events()[i].type, E_FONT);
        EXPECT_EQ(heard_events()[i].size, expected[i][0]);
        EXPECT_EQ(heard_events()[i].style, expected[i][1]);
    }
    EXPECT_EQ(heard_events()[2].family, "system");
    EXPECT_EQ(heard_events()[3].family, "times");
    // The menu font is still plain after four choices, since nothing here has called
    // zebk_menu_set_font_sel.
    EXPECT_EQ(zebv_font_get_style(zebk_menu_get_font_sel(win, FALSE)), FONT_STYLE_PLAIN);
}

}  // namespace
