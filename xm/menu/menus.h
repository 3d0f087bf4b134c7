// Menu bars of windows, from the UID file or from a menu tree.
#pragma once

#include <X11/Intrinsic.h>

#include "zeb/types.h"
#include "zeb/windef.h"

namespace zeb {

// Fetches the menu bar "ZEB_MB_<id>" of the UID file as a child of the window's main window,
// with its menu table and the window's menu font from its checked font items. The caller
// keeps it in the window, manages it and places it. A window that is not a task or top-level
// window, a gadget parent or a bar the file lacks is fatal (NULL).
Widget zebxi_menu_init_rid(WINDOW win, Widget parent, short menubar_id);
// Makes the window's menu bar from a tree, or brings the bar it has up to date with the tree,
// and answers it. A new bar is kept in the window, placed in its main window and managed.
// The tree remains the caller's; one that breaks the rules of a menu bar is fatal.
Widget zebxi_menu_init_mip(WINDOW win, Widget parent, MENU_ITEM* tree);
// Replaces the contents of the window's menu bar by the tree and lays the main window out
// again; the task window's shell may grow or shrink with it.
void zebxi_menu_show_tree(WINDOW win, MENU_ITEM* tree);
// Brings one menu level, a bar or a pull-down, up to date with the items of the tree level,
// reusing every widget whose tag and kind still match in order, and the sub-menus of
// cascades whose tag stays. Afterwards its managed children are exactly the level's items.
void zebxi_update_pulldowns(Widget menu, MENU_ITEM* level);
// "zeb_create_menu" of UID files: gives the items the help callback.
void zebxi_menu_create(Widget widget, XtPointer tag, XtPointer call_data);

}  // namespace zeb
