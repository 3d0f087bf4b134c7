// Mouse, structure and close events, the pointer trap and the initial events of a window.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Installs the Xt event handlers and callbacks that the window's kind receives its input by.
void zebxi_set_event_handlers(WINDOW win);
// The first events of a new window: E_SIZE queued, the event mask set, E_CREATE at once.
void zebxi_send_initial_events(WINDOW win, long event_mask);
// The window that traps the pointer, NULL for none.
WINDOW zebxi_get_trapped_window();
// Whether the dialog's shell, the top of the modal stack, has been unmapped: the predicate
// that ends a modal dialog's round of events.
BOOLEAN zebxi_Modal_unMapped(WINDOW dialog);

}  // namespace zeb
