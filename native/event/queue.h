// The toolkit event queue and the steps of the main loop.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Blocks until the next X event arrives and leaves it at the front of Xlib's queue; Xt runs
// its timers meanwhile.
void zebxi_wait_for_next_event();
// Runs main-loop steps until pred(data) holds (1) or a step finds nothing pending (0).
BOOLEAN zebxi_process_events_until_pred(BOOLEAN (*pred)(void* data), void* data);

}  // namespace zeb
