// A running application's task-window menu bar from its UID file, driven by real input: the
// pointer posts a menu and clicks an item, keys press an accelerator, and what the task
// window's handler receives is reported back.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "core/window/record.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "tests/support/gui/app_process.h"
#include "tests/support/gui/xserver.h"
#include "tests/xm/menu/menu_fixture.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/menu.h"
#include "zeb/win.h"

namespace {

using zeb::test::report_line;
using namespace std::chrono_literals;

constexpr short kOpen = 101;
constexpr short kContextMenu = 102;
constexpr short kWrap = 201;
constexpr short kExit = 103;
constexpr short kContextItem = 501;
constexpr POINT kContextPoint{20, 30};  // v, h in the task window's client area

// The child's side: menus it watches and reports once they are on screen.
struct Watched {
    Widget menu;
    const char* prefix;
    bool reported;
};
std::vector<Watched> watched;  // NOLINT: the child's own state
zeb::test::TreePtr context_tree;
WINDOW document = nullptr;  // the window the context menu pops up on

std::string center_of(Widget widget)
{
    Position x = 0;
    Position y = 0;
    XtTranslateCoords(widget, static_cast<Position>(widget->core.width / 2),
                      static_cast<Position>(widget->core.height / 2), &x, &y);
    return std::to_string(x) + " " + std::to_string(y);
}

bool on_screen(Widget menu)
{
    Widget shell = XtParent(menu);
    if (!XtIsRealized(shell) || !XtIsManaged(menu))
        return false;
    XWindowAttributes attributes{};
    return XGetWindowAttributes(zeb_display, XtWindow(shell), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

void report_items(Widget menu, const char* prefix)
{
    const CompositeWidget composite = reinterpret_cast<CompositeWidget>(menu);
    for (Cardinal i = 0; i < composite->composite.num_children; ++i) {
        Widget item = composite->composite.children[i];
        if (XtIsManaged(item) && !item->core.being_destroyed)
            report_line(std::string(prefix) + " " + std::to_string(zeb::menu_widget_get_tag(item)) +
                        " " + center_of(item));
    }
    report_line(std::string(prefix) + "s shown");
}

void forget_menu(Widget menu, XtPointer, XtPointer)
{
    std::erase_if(watched, [menu](const Watched& w) { return w.menu == menu; });
}

// A menu popped down says so, and is reported again the next time it is on screen.
void popped_down(Widget shell, XtPointer, XtPointer)
{
    for (Watched& w : watched) {
        if (XtParent(w.menu) == shell && w.reported) {
            w.reported = false;
            report_line(std::string(w.prefix) + "s hidden");
        }
    }
}

void watch_menu(Widget menu, const char* prefix)
{
    watched.push_back({menu, prefix, false});
    XtAddCallback(XtParent(menu), XmNpopdownCallback, popped_down, nullptr);
}

void watch(XtPointer, XtIntervalId*)
{
    for (Watched& w : watched) {
        if (!w.reported && on_screen(w.menu)) {
            w.reported = true;
            report_items(w.menu, w.prefix);
        }
    }
    XtAppAddTimeOut(zeb_context, 30, watch, nullptr);
}

Widget bar_item(short tag)
{
    Widget bar = zeb::record(xm_task_win)->part.window.menubar;
    return zeb::zebki_menu_table_find(*zeb::zebki_menu_table(bar), tag);
}

bool viewable(Widget shell)
{
    XWindowAttributes attributes{};
    return XtIsRealized(shell) &&
           XGetWindowAttributes(zeb_display, XtWindow(shell), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

void report_ready(XtPointer, XtIntervalId*)
{
    if (!viewable(zeb_top) || !viewable(zeb::record(document)->outer_widget)) {
        XtAppAddTimeOut(zeb_context, 30, report_ready, nullptr);
        return;
    }
    Widget bar = zeb::record(xm_task_win)->part.window.menubar;
    report_line("bar " + std::to_string(XtWindow(bar)));
    report_line("menu height " + std::to_string(zebk_vobj_get_attr(nullptr, ATTR_MENU_HEIGHT)));
    report_line("cascade 1 " + center_of(bar_item(1)));
    report_line("cascade 32450 " + center_of(bar_item(MENU_TAG_HELP_MENU)));
    report_line("shell " + std::to_string(XtWindow(zeb_top)));
    const zeb::test::TreePtr tree(zebk_menu_get_tree(xm_task_win));
    report_line("tree " + zeb::test::describe(tree.get()));
    watch_menu(zeb::xt::get(bar_item(1), zeb::xt::sub_menu_id), "item");
    XtAppAddTimeOut(zeb_context, 30, watch, nullptr);
    report_line("ready");
}

void pop_up_context_menu()
{
    Widget client = zeb::record(document)->client_widget;
    if (zebk_menu_popup(context_tree.get(), document, kContextPoint, MENU_POPUP_LEFT, 0) == FALSE)
        return;
    Widget shell = client->core.popup_list[client->core.num_popups - 1];
    Widget menu = reinterpret_cast<CompositeWidget>(shell)->composite.children[0];
    XtAddCallback(menu, XmNdestroyCallback, forget_menu, nullptr);
    watch_menu(menu, "popup item");
    report_line("client origin " + [client] {
        Position x = 0;
        Position y = 0;
        XtTranslateCoords(client, 0, 0, &x, &y);
        return std::to_string(x) + " " + std::to_string(y);
    }());
    report_line("popup at " + std::to_string(shell->core.x) + " " + std::to_string(shell->core.y));
}

long task_handler(WINDOW win, EVENT* event)
{
    if (event->type == E_CREATE && win == xm_task_win) {
        zebk_win_set_event_mask(win, -1);
        XtMapWidget(zeb_top);
        const RECT rect{250, 100, 450, 400};
        document = zebk_win_create(W_DOC, &rect, "Document", 0, win,
                                   WIN_FLAG_NO_MENUBAR | WIN_FLAG_PLACE, -1, task_handler, nullptr);
        zebk_win_set_event_mask(document, -1);
        XtAppAddTimeOut(zeb_context, 30, report_ready, nullptr);
    } else if (event->type == E_COMMAND) {
        const auto& c = event->v.cmd;
        report_line("command " + std::to_string(c.tag) + " " + std::to_string(c.shift) + " " +
                    std::to_string(c.control));
        if (c.tag == kWrap) {
            const bool was = zeb::xt::get(bar_item(kWrap), zeb::xt::toggle_state) == XmSET;
            report_line(std::string("wrap was ") + (was ? "1" : "0"));
            zebk_menu_set_item_checked(win, kWrap, was ? FALSE : TRUE);
            const bool now = zeb::xt::get(bar_item(kWrap), zeb::xt::toggle_state) == XmSET;
            report_line(std::string("wrap now ") + (now ? "1" : "0"));
        } else if (c.tag == kContextMenu) {
            pop_up_context_menu();
        }
    }
    return 0;
}

void run_application()
{
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(MENU_UID_FILE));
    context_tree = zeb::test::make_tree({{.tag = 500, .text = "Cut"},
                                         {.tag = kContextItem, .text = "Copy"},
                                         {.tag = MENU_TAG_FONT_HELVETICA, .text = "Helvetica"}});
    static char program[] = "menus";
    static char* argv[] = {program, nullptr};
    static const APP_CONFIG config{100, 0, "Menus", nullptr, "Menu Tasks"};
    zebk_app_create(1, argv, nullptr, task_handler, &config);
}

// The test's side.
struct At {
    int x = 0;
    int y = 0;
};

At parse_at(const std::string& line, const std::string& prefix)
{
    std::istringstream in(line.substr(prefix.size()));
    At at;
    in >> at.x >> at.y;
    return at;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + " | ";
    return all;
}

class MenuApp : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.expect("ready")) << app.errors();
        for (const std::string& line : app.lines()) {
            if (line.rfind("cascade 1 ", 0) == 0)
                file = parse_at(line, "cascade 1 ");
            else if (line.rfind("cascade 32450 ", 0) == 0)
                help = parse_at(line, "cascade 32450 ");
        }
    }

    Display* x() const { return server.display(); }

    // Where the last pop-up menu shows the item.
    At popup_item(short tag)
    {
        const std::string prefix = "popup item " + std::to_string(tag) + " ";
        At at;
        for (const std::string& line : app.lines()) {
            if (line.rfind(prefix, 0) == 0)
                at = parse_at(line, prefix);
        }
        return at;
    }

    void click_at(At at)
    {
        zeb::test::move_pointer(x(), 0, at.x, at.y);
        zeb::test::click(x(), 1);
    }

    // Posts the File menu and answers where its items are.
    std::map<short, At> post_file_menu()
    {
        const std::size_t before = app.lines().size();
        click_at(file);
        EXPECT_TRUE(app.expect("items shown"))
            << "the File menu did not open: " << joined(app.lines());
        std::map<short, At> items;
        const auto& lines = app.lines();
        for (std::size_t i = before; i < lines.size(); ++i) {
            if (lines[i].rfind("item ", 0) != 0)
                continue;
            std::istringstream in(lines[i].substr(5));
            short tag = 0;
            At at;
            in >> tag >> at.x >> at.y;
            items[tag] = at;
        }
        return items;
    }

    // Motif takes a menu button press only without modifiers; the modifier held when the
    // button comes up is the one the command carries. The key stays down until the command
    // has come: while Motif's grab has the pointer frozen the server holds the release back,
    // and gives it the modifiers of the moment it lets it through.
    bool click_holding(At at, unsigned long keysym, const std::string& command)
    {
        zeb::test::move_pointer(x(), 0, at.x, at.y);
        const KeyCode code = XKeysymToKeycode(x(), keysym);
        zeb::test::press_button(x(), 1, true);
        XTestFakeKeyEvent(x(), code, True, CurrentTime);
        zeb::test::press_button(x(), 1, false);
        const bool heard = app.expect(command);
        XTestFakeKeyEvent(x(), code, False, CurrentTime);
        XSync(x(), False);
        return heard;
    }

    zeb::test::XServer server;
    zeb::test::AppProcess app{run_application};
    At file;
    At help;
};

TEST_F(MenuApp, ClickingAnItemSendsItsCommandWithTheModifiersHeldAndADisabledItemNothing)
{
    std::map<short, At> items = post_file_menu();
    ASSERT_EQ(items.count(kOpen), 1u) << app.errors();
    click_at(items[kOpen]);
    EXPECT_TRUE(app.expect("command 101 0 0")) << app.errors();

    items = post_file_menu();
    EXPECT_TRUE(click_holding(items[kOpen], XK_Shift_L, "command 101 1 0"));

    // Control comes with the key that chooses the item under the pointer.
    items = post_file_menu();
    zeb::test::move_pointer(x(), 0, items[kOpen].x, items[kOpen].y);
    zeb::test::type_key(x(), XK_Return, {XK_Control_L});
    EXPECT_TRUE(app.expect("command 101 0 4"));

    // Exit is disabled: the menu goes, nothing is sent. About shows its box and sends nothing
    // either; the next command is the one that follows.
    items = post_file_menu();
    click_at(items[kExit]);
    zeb::test::type_key(x(), XK_Escape);
    ASSERT_TRUE(app.expect("items hidden"));
    items = post_file_menu();
    click_at(items[kOpen]);
    EXPECT_TRUE(app.expect("command 101 0 0"));
    for (const std::string& line : app.lines())
        EXPECT_EQ(line.find("command 103"), std::string::npos);
    EXPECT_EQ(app.errors(), "");
}

struct Accelerator {
    const char* name;
    unsigned long keysym;
    std::vector<unsigned long> held;
    const char* command;
};

// One accelerator for each application: Motif drops a menu item's activation that follows
// the one before too closely, as a repeated click.
class MenuAccelerator : public MenuApp, public testing::WithParamInterface<Accelerator> {};

TEST_P(MenuAccelerator, SendsTheSameCommandAsItsItem)
{
    Window shell = 0;
    for (const std::string& line : app.lines()) {
        if (line.rfind("shell ", 0) == 0)
            shell = std::stoul(line.substr(6));
    }
    ASSERT_NE(shell, 0u);
    XSetInputFocus(x(), shell, RevertToParent, CurrentTime);
    XSync(x(), False);
    zeb::test::type_key(x(), GetParam().keysym, GetParam().held);
    EXPECT_TRUE(app.expect(GetParam().command)) << app.errors();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuAccelerator,
    testing::Values(Accelerator{"CtrlO", XK_o, {XK_Control_L}, "command 101 0 4"},
                    Accelerator{"CtrlShiftS", XK_s, {XK_Control_L, XK_Shift_L}, "command 104 1 4"},
                    Accelerator{"Delete", XK_Delete, {}, "command 105 0 0"}),
    [](const testing::TestParamInfo<Accelerator>& param) { return std::string(param.param.name); });

// What the UID file holds comes back whole: tags and mnemonics by value, and the separator
// with a tag of its own, which keeps the level from ending there.
TEST_F(MenuApp, TheBarFromTheUidFileReadsBackAsATree)
{
    std::string tree;
    for (const std::string& line : app.lines()) {
        if (line.rfind("tree ", 0) == 0)
            tree = line.substr(5);
    }
    EXPECT_EQ(tree,
              "1 'File' e--- m=F [101 'Open...' e--- m=O key=Ctrl <Key>O shown=Ctrl+O; "
              "102 'Context menu' e--- m=C; 31999 ---s; 201 'Wrap' eck- m=W; 103 'Exit' ---- m=x; "
              "104 'Save as...' e--- m=a key=Ctrl Shift <Key>S shown=Ctrl+Shift+S; "
              "105 'Delete' e--- m=D key=<Key>osfDelete shown=Del]; "
              "32450 'Help' e--- m=H [32459 'About' e--- m=A]");
}

TEST_F(MenuApp, CheckMarksChangeOnlyWhenTheApplicationSetsThem)
{
    std::map<short, At> items = post_file_menu();
    click_at(items[kWrap]);
    EXPECT_TRUE(app.expect("command 201 0 0")) << app.errors();
    EXPECT_TRUE(app.expect("wrap was 1"));
    EXPECT_TRUE(app.expect("wrap now 0"));

    items = post_file_menu();
    click_at(items[kWrap]);
    EXPECT_TRUE(app.expect("wrap was 0"));
    EXPECT_TRUE(app.expect("wrap now 1"));
}

TEST_F(MenuApp, APopupMenuOpensAtThePointAndSendsTheChosenItem)
{
    std::map<short, At> items = post_file_menu();
    const std::size_t before = app.lines().size();
    click_at(items[kContextMenu]);
    ASSERT_TRUE(app.expect("popup items shown")) << app.errors();
    At origin;
    At popup;
    At copy;
    const auto& lines = app.lines();
    for (std::size_t i = before; i < lines.size(); ++i) {
        if (lines[i].rfind("client origin ", 0) == 0)
            origin = parse_at(lines[i], "client origin ");
        else if (lines[i].rfind("popup at ", 0) == 0)
            popup = parse_at(lines[i], "popup at ");
        else if (lines[i].rfind("popup item 501 ", 0) == 0)
            copy = parse_at(lines[i], "popup item 501 ");
    }
    // Left alignment: the menu's corner at the point.
    EXPECT_EQ(popup.x, origin.x + kContextPoint.h);
    EXPECT_EQ(popup.y, origin.y + kContextPoint.v);
    click_at(copy);
    EXPECT_TRUE(app.expect("command 501 0 0"));

    // A pop-up menu has no font menus: a font family item sends nothing.
    for (const short tag : {static_cast<short>(MENU_TAG_FONT_HELVETICA), short{500}}) {
        click_at(post_file_menu()[kContextMenu]);
        ASSERT_TRUE(app.expect("popup items shown"));
        click_at(popup_item(tag));
        // Nothing is sent; the next click must find the pop-up gone, not merely dismiss it.
        ASSERT_TRUE(app.expect("popup items hidden"));
    }
    EXPECT_TRUE(app.expect("command 500 0 0"));
    for (const std::string& line : app.lines())
        EXPECT_EQ(line.find("command 32066"), std::string::npos);
}

TEST_F(MenuApp, TheTaskWindowKnowsTheHeightOfItsMenuBar)
{
    Window bar = 0;
    int height = -1;
    for (const std::string& line : app.lines()) {
        if (line.rfind("bar ", 0) == 0)
            bar = std::stoul(line.substr(4));
        else if (line.rfind("menu height ", 0) == 0)
            height = std::stoi(line.substr(12));
    }
    ASSERT_NE(bar, 0u);
    Window root = 0;
    int bx = 0;
    int by = 0;
    unsigned int width = 0;
    unsigned int bar_height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    ASSERT_NE(XGetGeometry(x(), bar, &root, &bx, &by, &width, &bar_height, &border, &depth), 0);
    EXPECT_GT(height, 10);
    EXPECT_EQ(static_cast<unsigned int>(height), bar_height);
    // The help menu sits at the right end of the bar.
    int left = 0;
    int top = 0;
    Window child = 0;
    XTranslateCoordinates(x(), bar, root, 0, 0, &left, &top, &child);
    EXPECT_LT(file.x, left + static_cast<int>(width) / 2);
    EXPECT_GT(help.x, left + static_cast<int>(width) / 2);
}

}  // namespace
