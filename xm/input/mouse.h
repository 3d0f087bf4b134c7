// Mouse, structure and close events of windows, and their first events.
#pragma once

#include "zeb/types.h"

union _XEvent;  // Xlib's XEvent

namespace zeb {

// Installs the event handlers and callbacks of the window's kind.
void zebxi_set_event_handlers(WINDOW win);
// The first events of a new window: E_SIZE queued, the event mask set, E_CREATE at once.
void zebxi_send_initial_events(WINDOW win, long event_mask);
// Reads the X multi-click time as the double-click interval, and answers it.
int zebxi_get_double_time();
// Looks at every X event just before Xt dispatches it.
void zebx_preDispatch_event_process(_XEvent* event);

}  // namespace zeb
