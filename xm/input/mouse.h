// Mouse, structure and close events.
#pragma once

union _XEvent;  // Xlib's XEvent

namespace zeb {

// Looks at every X event just before Xt dispatches it.
void zebx_preDispatch_event_process(_XEvent* event);

}  // namespace zeb
