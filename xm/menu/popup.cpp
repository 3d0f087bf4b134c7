// Context menus: built from a tree, popped up once at a point and destroyed when they pop
// down.
#include <cstdint>
#include <cstdio>

#include <X11/IntrinsicP.h>
#include <Xm/CascadeBG.h>
#include <Xm/PushBG.h>
#include <Xm/RowColumn.h>
#include <Xm/SeparatoG.h>
#include <Xm/ToggleBG.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "native/window/helpers.h"
#include "xm/window/task_window.h"
#include "zeb/dm.h"
#include "zeb/menu.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

bool is_font_tag(short tag)
{
    return tag >= MENU_TAG_FONT_MENU && tag <= MENU_TAG_FONT_LAST;
}

// What a chosen pop-up item does. Pop-up menus have no font menus: their font tags do
// nothing, and a toggle keeps the state Motif gave it.
void button_activate(Widget widget, XtPointer client_data, XtPointer call_data)
{
    auto* win = static_cast<WINDOW>(client_data);
    if (!zeb::zebxi_any_is_valid(win))
        return;
    const short tag = zeb::menu_widget_get_tag(widget);
    if (zeb::zebki_menu_is_about_tag(tag)) {
        zebv_dm_post_about_box();
    } else if (tag == MENU_TAG_FONT_DIALOG) {
        zeb::zebki_menu_post_font_dialog(win);
    } else if (!is_font_tag(tag)) {
        const auto* callback = static_cast<const XmAnyCallbackStruct*>(call_data);
        zeb::zebki_menu_send_command(win, tag, callback != nullptr ? callback->event : nullptr);
    }
}

// Every pop-up menu is used once.
void destroy_shell(Widget shell, XtPointer, XtPointer)
{
    XtDestroyWidget(shell);
}

bool add_items(Widget menu, const MENU_ITEM* level, WINDOW win)
{
    for (const MENU_ITEM* item = level; item->tag != 0; ++item) {
        const bool separator = (item->flags & MENU_ITEM_SEPARATOR) != 0;
        const zeb::CompoundString label(item->text != nullptr ? item->text : "");
        const zeb::CompoundString shown(item->accel_text);
        const zeb::String accelerator = zeb::accelerator_translation(item->key_translation);
        zeb::xt::Args<8> args;
        args.set(zeb::xt::user_data,
                 reinterpret_cast<XtPointer>(static_cast<std::intptr_t>(item->tag)));
        if (!separator) {
            args.set(zeb::xt::label_string, label.get());
            if (item->accel_text != nullptr) {
                args.set(zeb::xt::accelerator_text, shown.get())
                    .set(zeb::xt::accelerator, item->key_translation != nullptr
                                                   ? const_cast<char*>(accelerator.c_str())
                                                   : nullptr);
            }
            if (item->mnemonic != 0)
                args.set(zeb::xt::mnemonic,
                         static_cast<KeySym>(static_cast<unsigned short>(item->mnemonic)));
            args.set(zeb::xt::sensitive, (item->flags & MENU_ITEM_ENABLED) != 0 ? True : False);
        }
        Widget widget = nullptr;
        if (item->submenu != nullptr) {
            widget = XmCreateCascadeButtonGadget(menu, const_cast<String>("cascade"), args.list(),
                                                 args.count());
            Widget pulldown =
                XmCreatePulldownMenu(menu, const_cast<String>("pulldown"), nullptr, 0);
            if (widget == nullptr || pulldown == nullptr ||
                !add_items(pulldown, item->submenu, win))
                return false;
            zeb::xt::set(widget, zeb::xt::sub_menu_id, pulldown);
        } else if ((item->flags & MENU_ITEM_CHECKABLE) != 0) {
            if ((item->flags & MENU_ITEM_CHECKED) != 0)
                args.set(zeb::xt::toggle_state, XmSET);
            widget = XmCreateToggleButtonGadget(menu, const_cast<String>("toggle"), args.list(),
                                                args.count());
            if (widget != nullptr)
                zeb::xt::add_callback(widget, "valueChangedCallback", button_activate, win);
        } else if (separator) {
            widget = XmCreateSeparatorGadget(menu, const_cast<String>("separator"), nullptr, 0);
        } else {
            widget = XmCreatePushButtonGadget(menu, const_cast<String>("pushbutton"), args.list(),
                                              args.count());
            if (widget != nullptr)
                zeb::xt::add_callback(widget, "activateCallback", button_activate, win);
        }
        if (widget == nullptr)
            return false;
        XtManageChild(widget);
    }
    return true;
}

int top_level_count(const MENU_ITEM* tree)
{
    int count = 0;
    while (tree[count].tag != 0)
        ++count;
    return count;
}

// The 1-based position of the last top-level item with the tag; 0 when none has it.
int position_of(const MENU_ITEM* tree, short tag)
{
    int position = 0;
    for (int i = 0; tree[i].tag != 0; ++i) {
        if (tree[i].tag == tag)
            position = i + 1;
    }
    return position;
}

struct Placement {
    Position x;
    Position y;
};

Placement place(const MENU_ITEM* tree, POINT origin, POINT point, int alignment, short tag,
                int width, int height)
{
    const int x0 = origin.h;
    const int y0 = origin.v;
    const int half = width / 2;
    int x = x0;
    int y = y0;
    switch (alignment) {
        case MENU_POPUP_CENTER:
            x = x0 + point.h - half;
            y = y0 + point.v;
            break;
        case MENU_POPUP_LEFT:
            x = x0 + point.h;
            y = y0 + point.v;
            break;
        case MENU_POPUP_RIGHT:
            x = x0 + point.h - width;
            y = y0 + point.v;
            break;
        case MENU_POPUP_ON_ITEM: {
            // An empty menu has no item to centre on: it hangs below the point.
            const int count = top_level_count(tree);
            const int per = count > 0 ? height / count : 0;
            x = x0 + point.h - half;
            y = y0 + point.v - position_of(tree, tag) * per + per / 2;
            break;
        }
        default:
            break;
    }
    return {static_cast<Position>(x), static_cast<Position>(y)};
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebk_menu_popup(MENU_ITEM* tree, WINDOW win, POINT point, int alignment, short tag)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x0034B49B, FALSE);
    ZEB_REQUIRE(tree != nullptr, 0x0034B4A0, FALSE);
    const zeb::WindowRecord& w = *zeb::record(win);
    Widget menu =
        w.client_widget != nullptr
            ? XmCreatePopupMenu(w.client_widget, const_cast<String>("zeb_popup"), nullptr, 0)
            : nullptr;
    if (menu == nullptr) {
        std::puts("ERROR: failed to create popup menu.");
        return FALSE;
    }
    Widget shell = XtParent(menu);
    zeb::xt::add_callback(shell, "popdownCallback", destroy_shell, nullptr);
    if (!add_items(menu, tree, win)) {
        std::puts("ERROR: failed to create popup menu items.");
        XtDestroyWidget(shell);
        return FALSE;
    }
    XtRealizeWidget(shell);
    const int width = zeb::xt::get(menu, zeb::xt::width);
    const int height = zeb::xt::get(menu, zeb::xt::height);
    // A menu's position is in root coordinates, whatever window it pops up on.
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    POINT corners[2] = {{client.top, client.left}, {client.bottom, client.right}};
    zebk_vobj_translate_points(win, xm_screen_win, corners, 2);
    const Placement at = place(tree, corners[0], point, alignment, tag, width, height);
    zeb::xt::Args<2> args;
    args.set(zeb::xt::x, at.x).set(zeb::xt::y, at.y);
    XtSetValues(menu, args.list(), args.count());
    XtManageChild(menu);
    return TRUE;
}

}  // extern "C"
