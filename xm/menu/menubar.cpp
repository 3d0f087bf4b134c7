// The menu bars of task and top-level windows, fetched from the UID file or made from trees.
#include "native/menu/menubar.h"

#include <cstdio>

#include <Mrm/MrmPublic.h>
#include <X11/IntrinsicP.h>
#include <Xm/MainW.h>
#include <Xm/RowColumn.h>

#include "core/error/report.h"
#include "native/menu/item_widgets.h"
#include "native/window/helpers.h"
#include "xm/app/startup.h"
#include "xm/menu/menus.h"

namespace {

// Flags that no item on a bar itself may carry: a bar holds plain items and cascades.
constexpr unsigned char kNotOnBar = MENU_ITEM_CHECKED | MENU_ITEM_CHECKABLE | MENU_ITEM_SEPARATOR;

bool fits_a_bar(const MENU_ITEM* level)
{
    for (const MENU_ITEM* item = level; item->tag != 0; ++item) {
        if ((item->flags & kNotOnBar) != 0)
            return false;
    }
    return true;
}

void attach(WINDOW win, Widget menubar)
{
    zeb::xt::add_callback(menubar, "destroyCallback", zeb::zebki_menu_destroy_cb, nullptr);
    zeb::zebki_menu_table_create(win, menubar);
    zeb::zebki_menu_font_init(win, menubar);
}

Widget create_bar(WINDOW win, Widget parent)
{
    zeb::WindowRecord& w = *zeb::record(win);
    zeb::xt::Args<1> args;
    args.set(zeb::xt::user_data, nullptr);
    Widget menubar =
        XmCreateMenuBar(parent, const_cast<String>("menubar"), args.list(), args.count());
    ZEB_REQUIRE(menubar != nullptr, 0x0034B478, nullptr);
    zeb::zebx_win_set_menu(win, menubar);
    zeb::xt::add_callback(menubar, "destroyCallback", zeb::zebki_menu_destroy_cb, nullptr);
    zeb::xt::set(parent, zeb::xt::menu_bar, menubar);
    XmMainWindowSetAreas(parent, menubar, nullptr, w.part.window.hscroll, w.part.window.vscroll,
                         w.client_widget);
    XtManageChild(menubar);
    return menubar;
}

}  // namespace

namespace zeb {

Widget zebxi_menu_init_rid(WINDOW win, Widget parent, short menubar_id)
{
    if (zebki_menu_window(win) == nullptr)
        return nullptr;
    ZEB_REQUIRE(parent != nullptr && !XmIsGadget(parent), 0x0034B464, nullptr);
    char name[32];
    std::snprintf(name, sizeof name, "ZEB_MB_%d", menubar_id);
    Widget menubar = nullptr;
    MrmType type = 0;
    const Cardinal fetched = MrmFetchWidget(zeb_hier, name, parent, &menubar, &type);
    ZEB_REQUIRE(fetched == MrmSUCCESS && menubar != nullptr, 0x0034B469, nullptr);
    xt::set(menubar, xt::user_data, nullptr);
    attach(win, menubar);
    return menubar;
}

Widget zebxi_menu_init_mip(WINDOW win, Widget parent, MENU_ITEM* tree)
{
    WindowRecord* w = zebki_menu_window(win);
    if (w == nullptr)
        return nullptr;
    ZEB_REQUIRE(parent != nullptr && !XmIsGadget(parent), 0x0034B473, nullptr);
    ZEB_REQUIRE(tree != nullptr, 0x0034B46E, nullptr);
    Widget menubar = w->part.window.menubar;
    if (menubar == nullptr) {
        menubar = create_bar(win, parent);
        if (menubar == nullptr)
            return nullptr;
    } else {
        zebki_menu_table_destroy(menubar);
    }
    ZEB_REQUIRE(fits_a_bar(tree), 0x0034B47D, menubar);
    zebxi_update_pulldowns(menubar, tree);
    zebki_menu_table_create(win, menubar);
    zebki_menu_font_init(win, menubar);
    return menubar;
}

void zebxi_menu_show_tree(WINDOW win, MENU_ITEM* tree)
{
    WindowRecord* w = zebki_menu_window(win);
    if (w == nullptr)
        return;
    if (kind_proper(*w) == WK_TASK)
        xt::set(w->outer_widget, xt::allow_shell_resize, True);
    Widget main = w->main_widget;
    zebxi_menu_init_mip(win, main, tree);
    if (const XtWidgetProc resize = XtClass(main)->core_class.resize)
        resize(main);
}

void zebxi_menu_create(Widget widget, XtPointer, XtPointer)
{
    const ItemKind kind = item_kind(widget);
    if (kind == ItemKind::cascade || kind == ItemKind::toggle || kind == ItemKind::push)
        xt::add_callback(widget, "helpCallback", zebki_menu_help_cb, nullptr);
}

}  // namespace zeb
