// Application timers over Xt time-outs.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Destroys every timer of the window, in the order they were made.
void zebki_win_destroy_timers(WINDOW win);
// The number of running timers; for tests.
int zebki_timer_count();

}  // namespace zeb
