// Rows, baselines and window x of an edit's lines, and the position under a point.
#include "textedit/view/geometry.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "textedit/model/layout.h"
#include "textedit/model/positions.h"

namespace zeb::tx {

// Turns lines into rows and window coordinates, and a window point back into a text position. Rows
// count from the top line shown, so row 0 is first_par and first_line; vertical results follow
// from line_height, horizontal ones from h_origin. The line height is floored at 1 before
// dividing, so an edit whose line height is zero still gets a row count.
long visible_rows(const txcb& cb)
{
    const long height = std::max(cb.view.bottom - cb.view.top, 0);
    const long line = std::max<long>(cb.line_height, 1);
    // The leading puts the first row's box above the view, so one more row may show below.
    return height / line + 2;
}

long win_x(const txcb& cb, std::int32_t pixel)
{
    if (pixel == INT32_MAX)
        return cb.view.right;
    return cb.view.left + static_cast<long>(pixel) - cb.h_origin;
}

long row_baseline(const txcb& cb, long row)
{
    return cb.view.top + cb.ascent + static_cast<long>(cb.line_height) * row;
}

long row_top(const txcb& cb, long row)
{
    // With ascent 12, descent 4 and line height 20, row 0 starts 4 above the view's top.
    return row_baseline(cb, row) + cb.descent - cb.line_height;
}

long row_of(const txcb& cb, std::uint16_t par, std::uint16_t line)
{
    const long limit = visible_rows(cb);
    const long row = lines_from_top(cb, par, line, limit);
    return std::clamp(row, -limit, limit);
}

long exact_row(const txcb& cb, std::uint16_t par, std::uint16_t line)
{
    const long limit = visible_rows(cb);
    const long row = lines_from_top(cb, par, line, limit);
    // A row outside the limits means the stepping gave up, so the lines are counted instead.
    if (row >= -limit && row <= limit)
        return row;
    return zebvi_tm_lines_between(cb, cb.first_par, cb.first_line, par, line);
}

void zebvi_tv_fix_order(TextPos& first, TextPos& second)
{
    if (zebvi_tm_compare_pos(first, second) > 0)
        std::swap(first, second);
}

void zebvi_tv_pixel_to_pos(const txcb& cb, POINT point, TextPos& pos)
{
    if (cb.pars == nullptr || cb.par_count == 0) {
        pos = TextPos{0, 0, 0, 0};
        return;
    }
    const long line = std::max<long>(cb.line_height, 1);
    const long row = std::max((point.v - cb.view.top) / line, 0L);
    const bool below_text = row >= cb.line_total - top_line_number(cb);
    const long h = std::clamp<long>(point.h, cb.view.left, cb.view.right);
    const long pixel = h - cb.view.left + cb.h_origin;

    std::uint16_t par = cb.first_par;
    long left = row + cb.first_line;
    while (!below_text && par < cb.par_count && left >= cb.pars[par].lines) {
        left -= cb.pars[par].lines;
        ++par;
    }
    if (below_text || par >= cb.par_count) {
        // Below the last line: the end of the text.
        pos.par = static_cast<std::uint16_t>(cb.par_count - 1);
        pos.line = static_cast<std::uint16_t>(cb.pars[pos.par].lines - 1);
        pos.pixel = INT32_MAX;
    } else {
        pos.par = par;
        pos.line = static_cast<std::uint16_t>(left);
        // INT32_MAX is kept for the line's end, so a real offset stops one short of it.
        pos.pixel = static_cast<std::int32_t>(std::clamp<long>(pixel, 0, INT32_MAX - 1));
    }
    zebvi_tm_set_cnum(cb, pos);
}

}  // namespace zeb::tx
