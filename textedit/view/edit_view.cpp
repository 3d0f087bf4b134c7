// The edit's view as the model sees it: each report brought to the screen at once.
#include "textedit/view/edit_view.h"

#include "textedit/model/positions.h"
#include "textedit/model/scrolling.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/painting.h"
#include "textedit/view/scrolling.h"

namespace zeb::tx {

void EditView::lines_changed(txcb& cb, std::uint16_t par, std::uint16_t first, std::uint16_t last)
{
    zebvi_tv_update_par(cb, par, first, last);
}

void EditView::lines_moved(txcb& cb, std::uint16_t par, std::uint16_t line, long delta)
{
    zebvi_tv_scroll_view_rect(cb, par, line, delta, true);
}

void EditView::repaint_all(txcb& cb)
{
    zebvi_tv_update(cb, false);
}

void EditView::scroll_values_changed(txcb& cb, bool top_line, bool line_total)
{
    // Reports come from deep inside a wrap: the host holds the call back until the edit's
    // operation ends, when a callback that destroys the edit finds nothing of it in use.
    zebvi_tm_do_scroll_callback(cb, top_line, line_total, false);
}

void EditView::remove_highlight(txcb& cb)
{
    zebvi_tv_set_hilite(cb, false);
}

void EditView::show_position(txcb& cb, const TextPos& pos)
{
    zebvi_tv_auto_scroll_pos(cb, pos);
}

void EditView::suspend(txcb& cb)
{
    cb.state |= TXSTATE_SUSPENDED;
}

void EditView::resume(txcb& cb)
{
    cb.state &= static_cast<std::uint16_t>(~TXSTATE_SUSPENDED);
    zebvi_tv_update(cb, false);
}

EditView& edit_view()
{
    static constinit EditView view;
    return view;
}

void paint_exposed(txcb& cb)
{
    const bool had_context = context_saved();
    zebvi_tv_update(cb, true);
    if (!had_context)
        zebvi_tv_restore_win_ctx();
}

}  // namespace zeb::tx
