// Where the lines of an edit lie in its window, and which text lies under a point.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"

namespace zeb::tx {

// Rows the view may show, partly shown ones included, and a little more.
long visible_rows(const txcb& cb);
// The window x of a pixel offset on a line; the largest offset stands for the view's right.
// Wide, since a long line reaches far past what a window coordinate holds.
long win_x(const txcb& cb, std::int32_t pixel);
// The baseline of the row counted from the top line, negative rows above the view.
long row_baseline(const txcb& cb, long row);
// The top of the box of the row's line: the leading above its text band is part of it.
long row_top(const txcb& cb, long row);
// The row of the line counted from the top line: stepping from the top line, giving up past
// the view's last row (which gives visible_rows) or above its first (-visible_rows).
long row_of(const txcb& cb, std::uint16_t par, std::uint16_t line);
// The row of the line however far from the view: stepping when it is near, else counting the
// lines between.
long exact_row(const txcb& cb, std::uint16_t par, std::uint16_t line);

// Puts the first position no later than the second.
void zebvi_tv_fix_order(TextPos& first, TextPos& second);

// The text position nearest the window point: a point above the view gives the top line, one
// below the last line the end of the text, and across a line the nearest character boundary.
void zebvi_tv_pixel_to_pos(const txcb& cb, POINT point, TextPos& pos);

}  // namespace zeb::tx
