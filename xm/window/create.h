// Window records: the constructor and the lists that hold top-level windows, dialogs and
// pixmaps.
#pragma once

#include "core/window/record.h"

namespace zeb {

// A new zeroed record of the type under the parent, with its kind, screen, side block and
// fonts, pushed at the head of its list and registered; a bad type or parent is fatal.
WINDOW zebxi_new_empty_window(int type, WINDOW parent);

// Heads of the lists, newest first, linked through next and previous.
extern WindowRecord* xm_list_topwin;
extern WindowRecord* xm_list_dialog;
extern WindowRecord* xm_list_pixmap;

}  // namespace zeb
