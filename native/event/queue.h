// The toolkit event queue and the steps of the main loop.
#pragma once

namespace zeb {

// At start-up, before the screen and task windows exist: the queue and its wake-up message.
void zebki_init_event_queue();
// Blocks until the next X event arrives and leaves it at the front of the X event queue.
void zebxi_wait_for_next_event();

}  // namespace zeb
