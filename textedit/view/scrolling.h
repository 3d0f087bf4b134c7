// Moving what the view shows: pending repaints first, then the window's pixels.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"

namespace zeb::tx {

// Repaints at once whatever of the edit's window waits to be repainted; nothing while the edit
// is suspended. The window has its own drawing context back afterwards.
void zebvi_tv_force_update(txcb& cb);
// Moves the window's pixels in the rectangle by dx, dy and repaints what they uncover;
// nothing while suspended.
void tv_scroll_rect(txcb& cb, const RECT& rect, long dx, long dy);
// Every line from (par, line) on, which showed delta rows higher before (lower for a negative
// delta), is moved to where it shows now, and the rows it uncovers are repainted. With
// update_first, pending repaints are made first, since they belong to the old places.
void zebvi_tv_scroll_view_rect(txcb& cb, std::uint16_t par, std::uint16_t line, long delta,
                               bool update_first);

// Scrolls the edit by dx pixels horizontally and dy vertically, as far as the text allows,
// and shows the caret without scrolling further.
void zebvi_tv_scroll(txcb& cb, long dx, long dy);

}  // namespace zeb::tx
