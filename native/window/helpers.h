// Native questions on view objects and rules applied after events.
#pragma once

#include "zeb/types.h"

namespace zeb {

// TRUE when the pointer holds the window magic; a control also needs a parent that holds it.
BOOLEAN zebxi_any_is_valid(const void* object);
// Hides the task window while other windows have menu bars and shows it again when none has;
// called after every dispatched event.
void zebx_task_win_display();

}  // namespace zeb
