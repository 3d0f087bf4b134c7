// Scrolling the window's pixels under an edit's view.
#include "textedit/view/scrolling.h"

#include <algorithm>
#include <climits>

#include "textedit/model/positions.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/geometry.h"
#include "zeb/dwin.h"

namespace zeb::tx {
namespace {

constexpr long kMaxScroll = 10000;
constexpr long kMaxRows = 0x10000;

// Marks the repaints that a scroll makes for as long as it lasts.
class ScrollUpdate {
public:
    ScrollUpdate() { set_scroll_update(true); }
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
    const long reach = rows + std::clamp(delta, 0L, static_cast<long>(kMaxRows));
    const long row = lines_from_top(cb, par, line, reach);
    if (row > reach)
        return;
    const long from = std::max(delta > 0 ? row - delta : row, 0L);
    const long top = std::max<long>(row_top(cb, from), cb.view.top);
    if (top >= cb.view.bottom)
        return;
    if (update_first)
        zebvi_tv_force_update(cb);
    RECT rect = cb.view;
    rect.top = static_cast<short>(top);
    tv_scroll_rect(cb, rect, 0, delta * cb.line_height);
}

}  // namespace zeb::tx
