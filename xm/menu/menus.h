// Menu bars of windows, from the UID file or from a menu tree.
#pragma once

#include <X11/Intrinsic.h>

#include "zeb/types.h"
#include "zeb/windef.h"

namespace zeb {

// The menu bar "ZEB_MB_<id>" of the UID file as a child of the window's main window, with its
// menu table and the window's menu font; NULL when the file has none. The caller keeps it in
// the window, manages it and places it.
Widget zebxi_menu_init_rid(WINDOW win, Widget parent, short menubar_id);
// Makes or rebuilds the window's menu bar from a tree, places it and answers it.
Widget zebxi_menu_init_mip(WINDOW win, Widget parent, MENU_ITEM* tree);
// "zeb_create_menu" of UID files: gives the items the help callback.
void zebxi_menu_create(Widget widget, XtPointer tag, XtPointer call_data);

}  // namespace zeb
