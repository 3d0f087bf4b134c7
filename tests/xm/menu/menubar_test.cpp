// Menu bars made from trees, brought up to date in place and read back.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <Xm/LabelG.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include "core/window/record.h"
#include "native/menu/item_widgets.h"
#include "tests/support/errors.h"
#include "tests/xm/menu/menu_fixture.h"
#include "tests/xm/support/running_toolkit.h"
#include "zeb/menu.h"

namespace {

using zeb::test::describe;
using zeb::test::Item;
using zeb::test::make_tree;
using zeb::test::managed_names;
using zeb::test::TreePtr;

// Menus are described as nested item lists, turned into widgets on a window and compared with the
// tree read back from those widgets. editor_bar gives most tests their starting tree; make_tree
// converts it, window_with_menu attaches it, and zebk_menu_set_tree changes it in place. Whole
// trees compare as text, through describe. The tests start a RunningToolkit before they make a
// window. The last three push past the limits: items that a bar or menu refuses, one item too
// many, and widgets that cannot be read as items.
constexpr unsigned char kOn = MENU_ITEM_ENABLED;

// The order matters to the tests: the update test takes Open as the first entry and Exit as the
// last. Wrap is checked and Exit lacks the enabled flag, so reading back has to recover both
// states.
std::vector<Item> file_menu()
{
    return {
        {.tag = 101, .text = "Open", .key = "Ctrl <Key>O", .accel_text = "Ctrl+O", .mnemonic = 'O'},
        {.tag = 31999, .flags = MENU_ITEM_SEPARATOR},
        {.tag = 201, .text = "Wrap", .flags = kOn | MENU_ITEM_CHECKABLE | MENU_ITEM_CHECKED},
        {.tag = 103, .text = "Exit", .flags = 0},
    };
}

// Each call builds a fresh list, so a test can edit its copy and make the next tree from it.
// Positions are used as indexes: 0 is File, 1 is Edit.
std::vector<Item> editor_bar()
{
    return {
        {.tag = 1, .text = "File", .submenu = file_menu(), .mnemonic = 'F'},
        {.tag = 2, .text = "Edit", .submenu = {{.tag = 301, .text = "Cut"}}},
        {.tag = MENU_TAG_HELP_MENU,
         .text = "Help",
         .submenu = {{.tag = MENU_TAG_HELP_ABOUT, .text = "About"}}},
    };
}

Widget bar_of(WINDOW win)
{
    return zeb::record(win)->part.window.menubar;
}

// TreePtr takes the tree that is handed back, and the text is made while it still holds it.
std::string read_back(WINDOW win)
{
    const TreePtr tree(zebk_menu_get_tree(win));
    return describe(tree.get());
}

// The client data is the address of an int, which must still exist when the widget is destroyed.
void count_destroyed(Widget, XtPointer counter, XtPointer)
{
    ++*static_cast<int*>(counter);
}

TEST(MenuBar, TreeBecomesABarOfGadgetsThatReadsBackAsTheSameTree)
{
    // Declared first and so destroyed last, after the tree.
    zeb::test::RunningToolkit toolkit;
    const TreePtr tree = make_tree(editor_bar());
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);
    Widget bar = bar_of(win);
    ASSERT_NE(bar, nullptr);
    EXPECT_STREQ(XtName(bar), "menubar");
    // Widget names come from the tags: tag 1 gives item_1, and the help menu's tag gives
    // item_32450.
    EXPECT_EQ(managed_names(bar), "item_1 item_2 item_32450");
    // The help cascade sits at the right end.
    EXPECT_EQ(zeb::xt::get(bar, zeb::xt::menu_help_widget),
              zeb::test::child_named(bar, "item_32450"));

    // The pull-down carries the tag of its cascade, so item_1 opens menu_1.
    Widget file = zeb::test::pulldown_of(bar, "item_1");
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(XtName(file), "menu_1");
    EXPECT_EQ(managed_names(file), "item_101 item_31999 item_201 item_103");
    EXPECT_TRUE(XmIsGadget(zeb::test::child_named(file, "item_101")));
    EXPECT_EQ(zeb::item_kind(zeb::test::child_named(file, "item_201")), zeb::ItemKind::toggle);
    // Pull-downs know their window.
    EXPECT_EQ(zeb::xt::get(file, zeb::xt::user_data), static_cast<XtPointer>(win));

    EXPECT_EQ(read_back(win), describe(tree.get()));

    // Buttons made as widgets, as the UID file makes them, read back as gadgets do.
    Widget edit = zeb::test::pulldown_of(bar, "item_2");
    // The argument list holds only the pointer to this string, so the string needs a name that
    // lives until the button is created.
    const zeb::CompoundString paste("Paste");
    zeb::xt::Args<3> args;
    // The tag travels in user_data: the 302 set here comes back as the tag of Paste.
    args.set(zeb::xt::user_data, reinterpret_cast<XtPointer>(302))
        .set(zeb::xt::label_string, paste.get())
        .set(zeb::xt::accelerator, const_cast<char*>("Ctrl <Key>V"));
    // XmCreatePushButton returns an unmanaged widget, hence the separate call to manage it.
    XtManageChild(XmCreatePushButton(edit, const_cast<char*>("paste"), args.list(), args.count()));
    const TreePtr back(zebk_menu_get_tree(win));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(describe(back.get()[1].submenu), "301 'Cut' e---; 302 'Paste' e--- key=Ctrl <Key>V");
}

TEST(MenuBar, UpdatesKeepTheWidgetsThatStillMatchAndDropTheRest)
{
    zeb::test::RunningToolkit toolkit;
    TreePtr tree = make_tree(editor_bar());
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);
    // These widgets are looked up before any update, so that later lookups can be compared with
    // them by pointer and not just by name.
    Widget bar = bar_of(win);
    Widget file = zeb::test::pulldown_of(bar, "item_1");
    Widget open = zeb::test::child_named(file, "item_101");
    Widget wrap = zeb::test::child_named(file, "item_201");
    Widget edit = zeb::test::pulldown_of(bar, "item_2");
    int edit_destroyed = 0;
    // Edit's pull-down is watched, not its cascade button, to show that dropping the cascade takes
    // the menu with it.
    XtAddCallback(edit, XmNdestroyCallback, count_destroyed, &edit_destroyed);

    // The same tree again changes nothing.
    zebk_menu_set_tree(win, tree.get());
    EXPECT_EQ(zeb::test::pulldown_of(bar, "item_1"), file);
    EXPECT_EQ(zeb::test::child_named(file, "item_101"), open);
    EXPECT_EQ(read_back(win), describe(tree.get()));

    // A new label is set on the widget that shows it.
    std::vector<Item> items = editor_bar();
    items[0].submenu[0].text = "Open...";
    tree = make_tree(items);
    zebk_menu_set_tree(win, tree.get());
    EXPECT_EQ(zeb::test::child_named(file, "item_101"), open);
    EXPECT_EQ(zeb::test::label_of(open), "Open...");
    EXPECT_EQ(zeb::test::child_named(file, "item_201"), wrap);

    // Exit moves to the top and Edit goes: the order follows the tree, the pull-down of the
    // dropped cascade is destroyed with it.
    items[0].submenu.insert(items[0].submenu.begin(), items[0].submenu.back());
    // The insertion copied Exit to the front, which made 103 101 31999 201 103; removing the last
    // entry leaves Exit in the menu once.
    items[0].submenu.pop_back();
    // Entry 1 is Edit, so File and Help remain.
    items.erase(items.begin() + 1);
    tree = make_tree(items);
    zebk_menu_set_tree(win, tree.get());
    EXPECT_EQ(managed_names(bar), "item_1 item_32450");
    EXPECT_EQ(managed_names(file), "item_103 item_101 item_31999 item_201");
    EXPECT_EQ(edit_destroyed, 1);
    EXPECT_EQ(read_back(win), describe(tree.get()));
    EXPECT_EQ(zeb::test::child_named(bar, "item_2"), nullptr);
}

TEST(MenuBar, ItemsThatABarOrAMenuCannotHoldAreFatal)
{
    struct Case {
        const char* what;
        std::vector<Item> items;
        MSG_ID fatal;
    };
    // The first three cases put the item straight on the bar and expect one id; the last two put
    // it inside File's menu and expect another. In "cascade and checkable", item 7 is a cascade
    // because it holds item 8, while its flags also ask for a toggle.
    const Case cases[] = {
        {"separator on the bar", {{.tag = 5, .flags = MENU_ITEM_SEPARATOR}}, 0x0034B47D},
        {"checkable on the bar",
         {{.tag = 5, .text = "A", .flags = kOn | MENU_ITEM_CHECKABLE}},
         0x0034B47D},
        {"checked on the bar",
         {{.tag = 5, .text = "A", .flags = kOn | MENU_ITEM_CHECKED}},
         0x0034B47D},
        {"cascade and checkable",
         {{.tag = 1,
           .text = "F",
           .submenu = {{.tag = 7,
                        .text = "X",
                        .flags = kOn | MENU_ITEM_CHECKABLE,
                        .submenu = {{.tag = 8}}}}}},
         0x0034B482},
        {"checkable separator",
         {{.tag = 1,
           .text = "F",
           .submenu = {{.tag = 7, .flags = MENU_ITEM_CHECKABLE | MENU_ITEM_SEPARATOR}}}},
         0x0034B482},
    };
    zeb::test::RunningToolkit toolkit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TreePtr tree = make_tree(c.items);
        // A new capture for each case, so that an id seen in one cannot satisfy the next.
        zeb::test::ErrorCapture capture;
        zeb::test::window_with_menu(tree.get());
        EXPECT_TRUE(capture.saw(c.fatal));
    }
}

TEST(MenuBar, AMenuTakesFiveHundredTwelveItemsAndNoMore)
{
    zeb::test::RunningToolkit toolkit;
    std::vector<Item> many;
    // Tags run from 1001 to 1513, which is 513 items, one more than a menu takes. They stay clear
    // of the cascade's own tag 1.
    for (short tag = 1; tag <= 513; ++tag)
        many.push_back({.tag = static_cast<short>(1000 + tag), .text = "x"});
    // Without the last entry 512 items are left, exactly the limit.
    std::vector<Item> fits(many.begin(), many.end() - 1);
    const TreePtr full = make_tree({{.tag = 1, .text = "F", .submenu = fits}});
    const TreePtr over = make_tree({{.tag = 1, .text = "F", .submenu = many}});

    zeb::test::ErrorCapture capture;
    WINDOW win = zeb::test::window_with_menu(full.get());
    // Checked before the larger tree is set, since the same capture goes on to collect the error
    // of the update.
    EXPECT_TRUE(capture.ids().empty());
    zebk_menu_set_tree(win, over.get());
    EXPECT_TRUE(capture.saw(0x0034B487));
}

TEST(MenuBar, ReadingBackFailsOnAWidgetThatIsNoItem)
{
    zeb::test::RunningToolkit toolkit;
    const TreePtr tree = make_tree(editor_bar());
    WINDOW win = zeb::test::window_with_menu(tree.get());
    ASSERT_NE(win, nullptr);
    Widget edit = zeb::test::pulldown_of(bar_of(win), "item_2");
    // A label is a valid child of a menu pane, but it is no button, toggle, separator or cascade,
    // so it has no form as an item.
    XtManageChild(XmCreateLabelGadget(edit, const_cast<char*>("label"), nullptr, 0));
    EXPECT_EQ(zebk_menu_get_tree(win), nullptr);

    // A cascade without its pull-down is reported, and nothing is read.
    Widget lone = zeb::test::child_named(bar_of(win), "item_2");
    // This cuts the pull-down off together with the stray label in it, so the next failure comes
    // from the cascade itself.
    zeb::xt::set(lone, zeb::xt::sub_menu_id, nullptr);
    // Started only now, so that the count below covers this one read and not the failed read
    // before it.
    zeb::test::ErrorCapture capture;
    EXPECT_EQ(zebk_menu_get_tree(win), nullptr);
    ASSERT_EQ(capture.seen().size(), 1u);
    EXPECT_EQ(capture.seen()[0].id, 0x01570001u);
    EXPECT_EQ(capture.seen()[0].severity, SEV_ERROR);
}

}  // namespace
