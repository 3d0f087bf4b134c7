// The application's hook on raw X events.
#pragma once

#include "zeb/types.h"

union _XEvent;  // Xlib's XEvent

namespace zeb {

// Sees every X event before the toolkit; FALSE discards the event.
using XEventHook = BOOLEAN (*)(_XEvent* event);

// The hook in force, NULL for none.
extern XEventHook event_hook_p;

}  // namespace zeb
