// The pop-up list of drop-down lists and combo boxes.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Builds the control's pop-up shell with its list, realized off the screen and popped down.
void build_popup_list(WINDOW ctl);

}  // namespace zeb
