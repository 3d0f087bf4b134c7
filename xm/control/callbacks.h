// What the Motif callbacks of controls send.
#pragma once

#include <X11/Intrinsic.h>

#include "zeb/event.h"

namespace zeb {

// Queues the scroll event of a scroll bar for the window, with the auto-repeat of a held
// scroll bar.
void zebxi_send_scrollbar_event(Widget scroll_bar, WINDOW target, EVENT* event);

// A modal loop begins: the scroll bar last pressed stops its auto-repeat.
void zebxi_correct_sb_auto_scroll();

}  // namespace zeb
