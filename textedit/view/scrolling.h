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

// Moves the top line by whole lines, at least the pixels asked for (positive: toward the
// start of the text); answers the pixels the text moved down, negative when up.
long shift_v_origin(txcb& cb, long pixels);
// Scrolls the edit so that the rectangle of the given size at (x, y) shows, as far as the
// attributes TXATTR_AUTO_VSCROLL and TXATTR_AUTO_HSCROLL let it; x and y move with the text.
void zebvi_tv_auto_scroll_rect(txcb& cb, long& x, long& y, long width, long height);
// Scrolls the edit so that the position, one average character wide, shows.
void zebvi_tv_auto_scroll_pos(txcb& cb, const TextPos& pos);
// Scrolls the text right by dx and down by dy pixels, within the origins' limits, and shows
// the caret where it went.
void zebvi_tv_scroll(txcb& cb, long dx, long dy);

}  // namespace zeb::tx
