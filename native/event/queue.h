// The toolkit event queue: events that Xt and Motif callbacks hand over, delivered by the
// main loop once the callback has returned, ahead of the X events already pending.
#pragma once

#include "zeb/event.h"
#include "zeb/types.h"

namespace zeb {

// Interns the wake-up message's atom and installs the handler that serves the queue on the
// top shell. Start-up calls it once, with the display open and the top shell made; the top
// shell must be realised before the first event is queued.
void zebki_init_event_queue();
// Queues a copy of the event for the task, top-level, child or dialog window, unless it
// cancels against a queued event: a focus change against the window's queued opposite one,
// an edit control's focus loss against its queued focus gain. 1 on return; a missing event,
// a type above E_USER or a window that is not valid or of another kind is a fatal message,
// and a record that cannot be allocated an error, with 0. Leaves screen 1 current.
int zebki_enqueue_event(WINDOW win, const EVENT* event);
// Drops every queued event for the window, destroying the fonts of its E_FONT events.
void zebki_remove_queued_events(WINDOW win);

}  // namespace zeb
