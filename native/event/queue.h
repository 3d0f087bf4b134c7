// The toolkit's event queue: events handed over from X callbacks, delivered by the main loop.
#pragma once

#include "zeb/event.h"
#include "zeb/types.h"

namespace zeb {

// Queues a copy of the event for the window, or cancels it against a queued opposite focus
// change of the same window or control; nonzero on return. A bad event or window is fatal.
int zebki_enqueue_event(WINDOW win, const EVENT* event);

}  // namespace zeb
