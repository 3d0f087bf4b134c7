// Scrolling the window's pixels under an edit's view.
#include "textedit/view/scrolling.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/error/report.h"
#include "textedit/model/messages.h"
#include "textedit/model/positions.h"
#include "textedit/model/scrolling.h"
#include "textedit/view/caret.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/geometry.h"
#include "zeb/dwin.h"

namespace zeb::tx {
namespace {

// Distances passed to the window scroll are cut to this many pixels either way, so that a long
// such as delta * line_height fits the int parameters.
constexpr long kMaxScroll = 10000;
// Bounds how far below the visible rows the search for a moved line may run, however large the
// delta.
constexpr long kMaxRows = 0x10000;

// Marks the repaints that a scroll makes for as long as it lasts.
class ScrollUpdate {
public:
    ScrollUpdate() { set_scroll_update(true); }
    // Sets the mark to false rather than to its earlier value, so one of these must not live
    // inside another: the inner one would end the mark for both.
    ~ScrollUpdate() { set_scroll_update(false); }
    ScrollUpdate(const ScrollUpdate&) = delete;
    ScrollUpdate& operator=(const ScrollUpdate&) = delete;
};

}  // namespace

void zebvi_tv_force_update(txcb& cb)
{
    if ((cb.state & TXSTATE_SUSPENDED) != 0)
        return;
    zebvi_tv_restore_win_ctx();
    zebk_dwin_update(cb.window);
}

void tv_scroll_rect(txcb& cb, const RECT& rect, long dx, long dy)
{
    if ((dx == 0 && dy == 0) || (cb.state & TXSTATE_SUSPENDED) != 0)
        return;
    const ScrollUpdate scrolling;
    zebk_dwin_scroll_rect(cb.window, &rect,
                          static_cast<int>(std::clamp(dx, -kMaxScroll, kMaxScroll)),
                          static_cast<int>(std::clamp(dy, -kMaxScroll, kMaxScroll)));
}

void zebvi_tv_scroll_view_rect(txcb& cb, std::uint16_t par, std::uint16_t line, long delta,
                               bool update_first)
{
    if (delta == 0 || (cb.state & TXSTATE_SUSPENDED) != 0 || cb.line_height == 0)
        return;
    // Lines moving down come from delta rows higher: the pixels to move start there. Lines
    // moving up start where they show now, so that nothing above them moves.
    const long rows = visible_rows(cb);
    // With 20 visible rows and a delta of 3 the search runs to row 23: a line now at row 22 is out
    // of view, but it came from row 19, whose pixels must still move. A negative delta adds
    // nothing.
    const long reach = rows + std::clamp(delta, 0L, static_cast<long>(kMaxRows));
    const long row = lines_from_top(cb, par, line, reach);
    if (row > reach)
        return;
    // A line now at row 2 after a delta of 5 would come from row -3, so the move starts at row 0.
    const long from = std::max(delta > 0 ? row - delta : row, 0L);
    const long top = std::max<long>(row_top(cb, from), cb.view.top);
    if (top >= cb.view.bottom)
        return;
    if (update_first)
        zebvi_tv_force_update(cb);
    RECT rect = cb.view;
    // The cast loses nothing, since top lies between view.top and view.bottom here.
    rect.top = static_cast<short>(top);
    tv_scroll_rect(cb, rect, 0, delta * cb.line_height);
}

long shift_v_origin(txcb& cb, long pixels)
{
    if (pixels == 0 || cb.line_height == 0)
        return 0;
    const long height = cb.line_height;
    // Rounds up on the absolute value, as a signed division would cut toward zero. With a height
    // of 16, -20 pixels give (20 + 15) / 16 = 2 lines, asked for as -2; the answer is the lines
    // actually shifted, times 16.
    const long lines = (std::abs(pixels) + height - 1) / height;
    return zebvi_tm_shift_v_origin(cb, pixels > 0 ? lines : -lines) * height;
}

void zebvi_tv_auto_scroll_rect(txcb& cb, long& x, long& y, long width, long height)
{
    const long right = x + width;
    const long bottom = y + height;
    long dx = 0;
    if ((cb.attributes & TXATTR_AUTO_HSCROLL) != 0) {
        // The right edge is tested first, so it wins when the rectangle is wider than the view.
        // With view.right at 300 and a right edge of 318, dx is -18 and the text moves left. At an
        // origin of 0 there is nothing further left to bring in.
        if (right > cb.view.right)
            dx = cb.view.right - right;
        else if (x < cb.view.left && cb.h_origin > 0)
            dx = cb.view.left - x;
    }
    long dy = 0;
    if ((cb.attributes & TXATTR_AUTO_VSCROLL) != 0) {
        if (bottom > cb.view.bottom)
            dy = cb.view.bottom - bottom;
        else if (y < cb.view.top && (cb.first_par != 0 || cb.first_line != 0))
            dy = cb.view.top - y;
    }
    if (dx == 0 && dy == 0)
        return;
    // Must come before the origins shift, because pending repaints belong to the places the text
    // has now.
    zebvi_tv_force_update(cb);
    const std::uint16_t old_par = cb.first_par;
    const std::uint16_t old_line = cb.first_line;
    const long moved_y = shift_v_origin(cb, dy);
    // A shift of zero with a changed top line means that the model and the pixels no longer agree,
    // and no distance is known by which to move them.
    if (moved_y == 0 && (cb.first_par != old_par || cb.first_line != old_line)) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
        return;
    }
    const long moved_x =
        zebvi_tm_shift_h_origin(cb, static_cast<std::int32_t>(std::clamp(dx, -0x7FFFL, 0x7FFFL)));
    if (moved_x == 0 && moved_y == 0)
        return;
    tv_scroll_rect(cb, cb.view, moved_x, moved_y);
    x += moved_x;
    y += moved_y;
}

void zebvi_tv_auto_scroll_pos(txcb& cb, const TextPos& pos)
{
    const TextPos at = clamp_position(cb, pos);
    long x = win_x(cb, at.pixel);
    // Baseline less ascent is the top of the row: a baseline of 52 with ascent 12 and descent 4
    // gives a box from 40 to 56.
    long y = row_baseline(cb, exact_row(cb, at.par, at.line)) - cb.ascent;
    zebvi_tv_auto_scroll_rect(cb, x, y, cb.average_width, cb.ascent + cb.descent);
}

void zebvi_tv_scroll(txcb& cb, long dx, long dy)
{
    if (dx == 0 && dy == 0)
        return;
    zebvi_tv_force_update(cb);
    // Suspension stops the repaint and the pixel move, but these two shifts are called all the
    // same.
    const long moved_y = shift_v_origin(cb, dy);
    const long moved_x =
        zebvi_tm_shift_h_origin(cb, static_cast<std::int32_t>(std::clamp(dx, -0x7FFFL, 0x7FFFL)));
    tv_scroll_rect(cb, cb.view, moved_x, moved_y);
    zebvi_tv_show_caret(cb, false);
}

}  // namespace zeb::tx
