// Window records: the constructor and the lists that hold top-level windows, dialogs and
// pixmaps.
#pragma once

#include "core/window/record.h"

namespace zeb {

// A new zeroed record of the type under the parent, with its kind, screen, side block and
// fonts, pushed at the head of its list and registered; a bad type or parent is fatal.
WINDOW zebxi_new_empty_window(int type, WINDOW parent);

// The lists that hold the records of top-level windows, dialogs and pixmap windows, newest
// first; a window's controls and child windows are in lists of the window.
extern WindowRecord* xm_list_topwin;
extern WindowRecord* xm_list_dialog;
extern WindowRecord* xm_list_pixmap;

// Takes the record out of the list it is in, keeping the order of the others; false when it
// is in none.
bool detach(WindowRecord& w);

}  // namespace zeb
