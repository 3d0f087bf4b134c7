// Scroll values, suspension, reset and clearing of a text edit.
#include "textedit/model/scrolling.h"

#include <algorithm>

#include "textedit/model/edit_host.h"
#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/reports.h"
#include "textedit/model/text_view.h"

namespace zeb::tx {
namespace {

constexpr unsigned short kUnchanged = 0xFFFF;
constexpr std::int32_t kMaxPlainOrigin = 0x7FFF;

bool suspended(const txcb& cb)
{
    return (cb.state & TXSTATE_SUSPENDED) != 0;
}

}  // namespace

bool set_nlines(txcb& cb, long line_total)
{
    if (cb.line_total == line_total)
        return true;
    // Stored before the call, because the callback's arguments are read from the control block.
    cb.line_total = line_total;
    return zebvi_tm_do_scroll_callback(cb, false, true, false);
}

bool set_v_origin(txcb& cb, std::uint16_t par, std::uint16_t line, long number)
{
    // Compared before the fields are overwritten. A new number for the same paragraph and line is
    // stored without telling the callback.
    const bool same = cb.first_par == par && cb.first_line == line;
    cb.first_par = par;
    cb.first_line = line;
    cb.top_number = number;
    if (same)
        return true;
    return zebvi_tm_do_scroll_callback(cb, true, false, false);
}

bool set_h_origin(txcb& cb, std::int32_t origin)
{
    if (cb.h_origin == origin)
        return true;
    cb.h_origin = origin;
    return zebvi_tm_do_scroll_callback(cb, false, false, true);
}

bool zebvi_tm_do_scroll_callback(txcb& cb, bool first_line, bool line_total, bool origin)
{
    if (cb.scroll_callback == nullptr || suspended(cb) || cb.host == nullptr)
        return true;
    // The callback may destroy the edit, so the host is copied out first, and afterwards only the
    // address of cb is used to ask whether it lives.
    EditHost* host = cb.host;
    host->call_scroll_callback(cb, first_line ? handed_out_lines(top_line_number(cb)) : kUnchanged,
                               line_total ? handed_out_lines(cb.line_total) : kUnchanged,
                               origin ? cb.h_origin : -1L);
    return host->alive(&cb);
}

long zebvi_tm_view_lines(const txcb& cb)
{
    if (cb.line_height <= 0)
        return 1;
    const long height = cb.view.bottom - cb.view.top;
    // The last line needs only its ascent and descent, not the full line height. With line height
    // 20, ascent 12, descent 4 and a view 56 high, (20 + 56 - 16) / 20 gives 3 lines, where 56 /
    // 20 would give 2.
    return std::max((cb.line_height + height - cb.ascent - cb.descent) / cb.line_height, 1L);
}

std::int32_t max_h_origin(const txcb& cb)
{
    if ((cb.attributes & TXATTR_WRAP) == 0)
        return kMaxPlainOrigin;
    const std::int32_t width = cb.view.right - cb.view.left;
    return cb.wrap_margin > width ? cb.wrap_margin - width : 0;
}

std::int32_t zebvi_tm_shift_h_origin(txcb& cb, std::int32_t pixels)
{
    if (pixels == 0)
        return 0;
    // Moving the text right lowers the origin, at most to 0; moving it left raises it, at most to
    // the maximum. From origin 30, 50 pixels right move only 30; with a maximum of 60, 50 pixels
    // left answer -30.
    const std::int32_t origin =
        pixels > 0 ? cb.h_origin - std::min(pixels, cb.h_origin)
                   : static_cast<std::int32_t>(
                         std::min<long>(static_cast<long>(cb.h_origin) - pixels, max_h_origin(cb)));
    const std::int32_t moved = cb.h_origin - std::max(origin, 0);
    set_h_origin(cb, cb.h_origin - moved);
    return moved;
}

long zebvi_tm_shift_v_origin(txcb& cb, long lines)
{
    if (cb.pars == nullptr || cb.par_count == 0 || lines == 0)
        return 0;
    std::uint16_t par = std::min<std::uint16_t>(cb.first_par, cb.par_count - 1);
    long line = std::min<long>(cb.first_line, cb.pars[par].lines - 1);
    long moved = 0;
    if (lines > 0) {
        long left = lines;
        while (left > line && par > 0) {
            left -= line;
            moved += line;
            --par;
            line = cb.pars[par].lines;
        }
        const long step = std::min(left, line);
        line -= step;
        moved += step;
    } else {
        long left = -lines;
        while (left > 0) {
            const long here = cb.pars[par].lines - 1 - line;
            if (left <= here) {
                line += left;
                moved -= left;
                break;
            }
            if (par + 1 >= cb.par_count) {
                line += here;
                moved -= here;
                break;
            }
            // The extra line is the step from this paragraph's last line to the first line of the
            // next.
            left -= here + 1;
            moved -= here + 1;
            ++par;
            line = 0;
        }
    }
    // moved is positive toward the start of the text, so the top line's number falls by it.
    set_v_origin(cb, par, static_cast<std::uint16_t>(line), top_line_number(cb) - moved);
    return moved;
}

void zebvi_tm_suspend(txcb& cb)
{
    if (cb.host != nullptr)
        cb.host->hide_caret(cb);
    if (cb.text_view != nullptr)
        cb.text_view->suspend(cb);
    else
        cb.state |= TXSTATE_SUSPENDED;
}

bool zebvi_tm_resume(txcb& cb)
{
    if (!suspended(cb))
        return true;
    if (cb.text_view != nullptr)
        cb.text_view->resume(cb);
    else
        cb.state &= static_cast<std::uint16_t>(~TXSTATE_SUSPENDED);
    // Fetched before the callback, which must come after the suspended state is cleared, since it
    // is skipped while that is set.
    EditHost* host = cb.host;
    if (!zebvi_tm_do_scroll_callback(cb, true, true, true))
        return false;
    if (host != nullptr)
        host->show_caret(cb, true);
    return true;
}

bool zebvi_tm_reset(txcb& cb, bool resume)
{
    if (!suspended(cb)) {
        zebvi_tm_suspend(cb);
        // An edit that was drawing before the reset must draw after it, whatever the caller
        // passed.
        resume = true;
    }
    cb.anchor = TextPos{0, 0, 0, 0};
    cb.caret = cb.anchor;
    for (std::uint16_t par = 0; par < cb.par_count && cb.pars != nullptr; ++par)
        wrap_par(cb, par, 0, 0);
    // Suspended, so these tell nobody; the resume tells of all values.
    set_v_origin(cb, 0, 0, 0);
    set_h_origin(cb, 0);
    remove_highlight(cb);
    if (cb.host != nullptr)
        cb.host->refresh_edit_menu(cb, false);
    return !resume || zebvi_tm_resume(cb);
}

bool zebvi_tm_destroy(txcb& cb, bool reset)
{
    free_text(cb);
    if (!reset)
        return true;
    // An empty text has no lines, and the resume of the reset tells the callback so.
    cb.line_total = 0;
    // Both values are written directly, since set_nlines could call the scroll callback here,
    // before the reset has suspended the edit.
    cb.top_number = 0;
    // With false, an edit that was already suspended stays so, while one that was not is resumed
    // by the reset.
    return zebvi_tm_reset(cb, false);
}

BOOLEAN zebvi_tm_clear(txcb& cb)
{
    // Done before the text is freed, while the selected text still exists.
    if (zebvi_tm_compare_pos(cb.anchor, cb.caret) != 0)
        remove_highlight(cb);
    zebvi_tm_destroy(cb, true);
    return TRUE;
}

}  // namespace zeb::tx
