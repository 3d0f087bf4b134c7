// The steps of the main loop and of the nested loops that wait for something.
#pragma once

#include "zeb/types.h"

union _XEvent;  // Xlib's XEvent

namespace zeb {

// One step: processes one timer, input or signal, or dispatches one X event through the X
// event hook of attribute 703 and Xt. 0 when nothing was pending and block is 0 (callers pass
// 0), else 1.
BOOLEAN zebxi_MainLoop(BOOLEAN block);
// Waits for the next X event, running timers and inputs meanwhile, and leaves the event at
// the front of Xlib's queue for the next step.
void zebxi_wait_for_next_event();
// Dispatches every pending exposure and structure event, again while configure events come.
void zebxi_process_updates();

// Tells a loop that its wait is over; the low 16 bits are tested.
using LoopPredicate = BOOLEAN (*)(void* data);
// Runs steps until the predicate holds (1) or a step finds nothing pending (0); the predicate
// is asked before every step.
BOOLEAN zebxi_process_events_until_pred(LoopPredicate predicate, void* data);

// The X event hook's verdict on the event, inside an error frame; FALSE discards it. The hook
// must be set.
BOOLEAN dispatch_to_event_hook(_XEvent* event);

}  // namespace zeb
