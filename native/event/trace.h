// The event trace of ZEB_TRACE_EVENTS.
#pragma once

union _XEvent;  // Xlib's XEvent

namespace zeb {

// Writes the X event's line under the label when tracing is on.
void zebx_dump_xevent(const char* label, _XEvent* event);

}  // namespace zeb
