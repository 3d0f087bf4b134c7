// The pop-up list of drop-down lists and combo boxes, opened and closed.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Closes the control's pop-up list and gives up its grabs.
void zebxi_combo_popdown(WINDOW ctl);
// A drop-down list or combo box goes: its arrow's timer is removed and an open list closed.
void zebxi_combo_forget(WINDOW ctl);

}  // namespace zeb
