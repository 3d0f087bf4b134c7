// Menu bar support: what a chosen item does.
#pragma once

#include <X11/Intrinsic.h>

namespace zeb {

// The activation callback of menu bar items, "zeb_do_menu" of UID files.
void zebki_menu_select_cb(Widget widget, XtPointer client_data, XtPointer call_data);

}  // namespace zeb
