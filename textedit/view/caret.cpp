// Placing the window's caret at an edit's insertion point.
#include "textedit/view/caret.h"

#include "textedit/model/positions.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/geometry.h"
#include "textedit/view/scrolling.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace zeb::tx {

// Puts the window's caret where an edit's empty selection stands, or hides it. A suspended edit is
// left alone; otherwise scrolling comes first, for an inactive edit too, and row and x are worked
// out again after it because both depend on the scroll position. Hiding likewise touches the
// window only for the active edit.
void zebvi_tv_show_caret(txcb& cb, bool scroll)
{
    if ((cb.state & TXSTATE_SUSPENDED) != 0)
        return;
    const TextPos anchor = clamp_position(cb, cb.anchor);
    const TextPos caret = clamp_position(cb, cb.caret);
    const bool insertion_point =
        anchor.par == caret.par && anchor.line == caret.line && anchor.pixel == caret.pixel;
    if (insertion_point && scroll) {
        long x = win_x(cb, anchor.pixel) - 1;
        // The exact row is needed here, since row_of stops counting at the view's limits and would
        // scroll too short a way.
        long y = row_baseline(cb, exact_row(cb, anchor.par, anchor.line)) - cb.ascent;
        zebvi_tv_auto_scroll_rect(cb, x, y, 1, cb.ascent + cb.descent);
    }
    if (!is_active_edit(cb))
        return;
    const long row = row_of(cb, anchor.par, anchor.line);
    const long baseline = row_baseline(cb, row);
    long x = win_x(cb, anchor.pixel) - 1;
    // At a line's start with the text not scrolled the caret stands just inside the view.
    if (anchor.character == 0 && cb.h_origin == 0 && x < cb.view.left)
        x = cb.view.left;
    // Tested in long before the casts to short below, which a far x on a long line would not
    // survive.
    const bool inside = insertion_point && row >= 0 && row < visible_rows(cb) &&
                        x >= cb.view.left && x < cb.view.right && baseline >= cb.view.top &&
                        baseline <= cb.view.bottom;
    if (!inside) {
        zebk_win_set_caret_visible(cb.window, FALSE);
        return;
    }
    zebk_vobj_set_attr(cb.window, ATTR_XOR_COLOR, static_cast<long>(cb.background_color));
    zebk_win_set_caret_size(cb.window, 1, cb.ascent + cb.descent);
    zebk_win_set_caret_pos(cb.window,
                           POINT{static_cast<short>(baseline + cb.descent), static_cast<short>(x)});
    zebk_win_set_caret_visible(cb.window, TRUE);
}

void zebvi_tv_hide_caret(txcb& cb)
{
    if (is_active_edit(cb))
        zebk_win_set_caret_visible(cb.window, FALSE);
}

}  // namespace zeb::tx
