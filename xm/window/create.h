// Window records and the lists that hold them.
#pragma once

#include "core/window/record.h"

namespace zeb {

// The constructor of every window record: kind and list from the type and parent, defaults,
// screen and registration. A type that has no kind, or a parent that the type does not
// accept, is fatal and answers NULL; so is exhausted memory.
WINDOW zebxi_new_empty_window(int type, WINDOW parent);

// The lists that hold the records of top-level windows and dialogs, newest first.
extern WindowRecord* xm_list_topwin;
extern WindowRecord* xm_list_dialog;

}  // namespace zeb
