// A diagnostic trace on standard output of the X events that the main loop handles and of
// the toolkit events that reach window handlers, switched on by the environment variable
// ZEB_TRACE_EVENTS. Its words: X11 traces X events, ALL or all adds motion, key releases and
// NoExpose (and E_MOUSE_MOVE), ZEB traces toolkit events, TYPE adds widget classes; a text
// with none of them traces toolkit events only.
#pragma once

#include "zeb/event.h"
#include "zeb/types.h"

union _XEvent;  // Xlib's XEvent

namespace zeb {

// The line of an X event under a label such as "Dispatch". The first call reads the
// environment; until then nothing, toolkit events included, is traced.
void zebx_dump_xevent(const char* label, _XEvent* event);
// The line of a toolkit event about to reach the window.
void zebx_dump_ZEBevent(WINDOW win, const EVENT* event);
// Trace one event with the given words (NULL: none) in place of the environment's.
void zebx_dbg_xevent(const char* label, _XEvent* event, const char* words);
void zebx_dbg_ZEBevent(WINDOW win, const EVENT* event, const char* words);

}  // namespace zeb
