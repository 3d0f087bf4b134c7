// The toolkit event queue and the steps of the main loop.
#pragma once

#include "zeb/types.h"

union __XmStringRec;  // Motif's XmString

namespace zeb {

// Drops every queued event of the window.
void zebki_remove_queued_events(WINDOW win);
// Blocks until the next X event arrives and leaves it at the front of Xlib's queue; Xt runs
// its timers meanwhile.
void zebxi_wait_for_next_event();
// Runs main-loop steps until pred(data) holds (1) or a step finds nothing pending (0).
BOOLEAN zebxi_process_events_until_pred(BOOLEAN (*pred)(void* data), void* data);
// Dispatches every pending exposure and structure event.
void zebxi_process_updates();
// The text of the first segment of a compound string: copied into buffer (at most size
// bytes) and answered, or with a NULL buffer in new memory the caller frees; NULL when the
// string or its segment cannot be read.
char* zebxi_xmstring_get_string(__XmStringRec* string, char* buffer, int size);

}  // namespace zeb
