// Painting an edit's lines: runs of text and tabs in the normal or the inverted colours, each
// cut to what meets the view, so that a line of any length stays within window coordinates.
#include "textedit/view/painting.h"

#include <algorithm>
#include <climits>

#include "core/string/strinfo.h"
#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/text_view.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/geometry.h"
#include "zeb/dwin.h"
#include "zeb/str.h"

namespace zeb::tx {
namespace {

// Paints the visible lines of an edit and its highlight. A full update, a paragraph update and a
// highlight change all come down to update_range, which cuts the request to the text and the view;
// paint_lines then skips rows that need no painting, and paint_line splits a line into runs for
// LinePainter. What is inverted comes from hilite_start and hilite_end, not from the anchor and
// caret, so zebvi_tv_set_hilite stores the new ends before it repaints. The tools are the window's
// shared state and must be the edit's by the time a line is painted.
constexpr CPEN kHollowPen{1, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK};

// Bytes of the character at text, one at least; in single-byte text every character is one.
long char_size(const char* text)
{
    if (!str::multibyte_mode())
        return 1;
    return std::max(zebv_str_get_n_char_size(text, 1), 1L);
}

short to_short(long v)
{
    // Saturates where a plain cast could wrap: 40000 becomes 32767 and stays to the right.
    return static_cast<short>(std::clamp<long>(v, SHRT_MIN, SHRT_MAX));
}

// The characters of a line that the drawn highlight inverts, [from, to), and whether the
// inversion goes on past the line's end.
struct Inversion {
    long from = 0;
    long to = 0;
    bool tail = false;
};

Inversion inversion_of(const txcb& cb, std::uint16_t par, std::uint16_t line, long chars)
{
    const TextPos start = clamp_position(cb, cb.hilite_start);
    const TextPos end = clamp_position(cb, cb.hilite_end);
    const TextPos line_first{par, line, 0, 0};
    const TextPos line_last{par, line, static_cast<std::uint64_t>(chars), 0};
    // An empty line has line_first equal to line_last. A highlight that spans it passes all three
    // tests and gives an empty range with the tail set, so the line still shows as selected; one
    // that starts on it, or at any line's end, gives nothing there.
    if (zebvi_tm_compare_pos(start, end) >= 0 || zebvi_tm_compare_pos(start, line_last) >= 0 ||
        zebvi_tm_compare_pos(end, line_first) <= 0)
        return {};
    Inversion inv;
    if (start.par == par && start.line == line)
        inv.from = static_cast<long>(start.character);
    // For a highlight from character 3 of a 10-character line to character 5 of the next, the
    // first line gets 3 to 10 with the tail and the second 0 to 5 without.
    if (end.par == par && end.line == line) {
        inv.to = static_cast<long>(end.character);
    } else {
        inv.to = chars;
        inv.tail = true;
    }
    return inv;
}

// One line being painted: its band of the window, and the colours it paints with now.
class LinePainter {
public:
    // The band ends at the descent and is line_height tall, so the bottom of one row is the top of
    // the next and no gap is left between them.
    LinePainter(txcb& cb, long baseline)
        : cb_(cb),
          top_(baseline + cb.descent - cb.line_height),
          bottom_(baseline + cb.descent),
          baseline_(baseline)
    {
    }

    void set_inverted(bool inverted)
    {
        // inverted_ starts false before any colour has been set, so colours_set_ makes the first
        // call go through.
        if (inverted == inverted_ && colours_set_)
            return;
        inverted_ = inverted;
        colours_set_ = true;
        const COLOR fore = inverted ? cb_.background_color : cb_.text_color;
        const COLOR back = inverted ? cb_.text_color : cb_.background_color;
        const CBRUSH brush{PATTERN_SOLID, back};
        zebk_dwin_set_cbrush(cb_.window, &brush);
        zebk_dwin_set_fore_color(cb_.window, fore);
        zebk_dwin_set_back_color(cb_.window, back);
    }

    // Fills the line's box between two window x, cut to the view.
    void fill(long left, long right) const
    {
        left = std::max<long>(left, cb_.view.left - 1);
        right = std::min<long>(right, cb_.view.right + 1);
        if (right <= left)
            return;
        const RECT box{to_short(top_), to_short(left), to_short(bottom_), to_short(right)};
        zebk_dwin_draw_rect(cb_.window, &box);
    }

    // Draws count characters without tabs that run from pixel offset x0 to x1, only the
    // characters that meet the view.
    void text(const char* run, long count, std::int32_t x0, std::int32_t x1)
    {
        const long left = win_x(cb_, x0);
        const long right = win_x(cb_, x1);
        fill(left, right);
        if (right <= cb_.view.left || left >= cb_.view.right)
            return;
        const Shown shown = str::multibyte_mode() ? shown_by_bisection(run, count, left, right)
                                                  : shown_by_scan(run, count, left, right);
        if (shown.last <= shown.first)
            return;
        const long skip = zebv_str_get_n_char_size(run, shown.first);
        zebk_dwin_draw_text(cb_.window, static_cast<int>(shown.x), static_cast<int>(baseline_),
                            run + skip, shown.last - shown.first);
    }

private:
    // The characters [first, last) of a run that meet the view, the first drawn at window x:
    // first is the last character whose left edge is at or left of the view's left, last
    // the first whose left edge is at or beyond its right.
    struct Shown {
        long first;
        long last;
        long x;
    };

    // Single-byte characters are measured one by one, so one pass finds both ends.
    Shown shown_by_scan(const char* run, long count, long left, long right) const
    {
        Shown shown{0, count, left};
        long k = 0;
        long x = left;
        if (left < cb_.view.left) {
            // Skips characters whose right edge is at or left of the view's left. With the view
            // from 0 to 20, a run at -25 and characters 10 wide, two are skipped and drawing
            // starts at x -5.
            while (k < count && x + char_width(cb_, run[k]) <= cb_.view.left)
                x += char_width(cb_, run[k++]);
            shown.first = k;
            shown.x = x;
        }
        if (right > cb_.view.right) {
            // Goes on from the k and x reached above; in the same example x passes -5, 5 and 15
            // and stops at 25, so last is 5.
            while (k < count && x < cb_.view.right)
                x += char_width(cb_, run[k++]);
            shown.last = k;
        }
        return shown;
    }

    // Measuring a multibyte prefix costs its length, so the ends are bisected.
    Shown shown_by_bisection(const char* run, long count, long left, long right) const
    {
        auto edge = [&](long k) { return left + text_width(cb_, run, k); };
        long first = 0;
        if (left < cb_.view.left) {
            long lo = 0;
            long hi = count;
            while (lo < hi) {
                // Rounded up because lo takes mid: with lo 3 and hi 4, rounding down would give 3
                // again and the loop would not end. The search for last rounds down, since there
                // hi takes mid.
                const long mid = lo + (hi - lo + 1) / 2;
                if (edge(mid) <= cb_.view.left)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            first = lo;
        }
        long last = count;
        if (right > cb_.view.right) {
            long lo = first;
            long hi = count;
            while (lo < hi) {
                const long mid = lo + (hi - lo) / 2;
                if (edge(mid) >= cb_.view.right)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            last = lo;
        }
        return Shown{first, last, edge(first)};
    }

    txcb& cb_;
    long top_;
    long bottom_;
    long baseline_;
    bool inverted_ = false;
    bool colours_set_ = false;
};

void paint_line(txcb& cb, std::uint16_t par, std::uint16_t line, long baseline)
{
    const ParEntry& entry = cb.pars[par];
    const Paragraph& p = *entry.block;
    const unsigned long start = line_start(p, entry.lines, line);
    const unsigned long end = line_end(p, entry.lines, line);
    const char* text = p.text + start;
    const long chars = zebv_str_get_n_char_count(text, static_cast<long>(end - start), nullptr);
    const Inversion inv = inversion_of(cb, par, line, chars);

    LinePainter painter(cb, baseline);
    long c = 0;
    const char* at = text;
    std::int32_t x = 0;
    while (c < chars) {
        const bool inverted = c >= inv.from && c < inv.to;
        // A run ends where the inversion changes or tabs meet text: ab, a tab and cd with 1 to 4
        // inverted are painted as a, b, the tab, c and d. stop lies beyond c in each case, so n is
        // at least 1 and the loop moves on.
        const long stop = inverted ? inv.to : c < inv.from ? inv.from : chars;
        const bool tabs = *at == '\t';
        long n = 0;
        const char* run_end = at;
        while (c + n < stop && (*run_end == '\t') == tabs) {
            run_end += char_size(run_end);
            ++n;
        }
        // Measured from x because a tab's width depends on where it begins; x1 is an offset from
        // the line's start, not a width.
        const std::int32_t x1 = zebvi_tm_get_line_width(cb, at, n, x);
        painter.set_inverted(inverted);
        if (tabs)
            painter.fill(win_x(cb, x), win_x(cb, x1));
        else
            painter.text(at, n, x, x1);
        if (win_x(cb, x1) >= cb.view.right)
            return;
        c += n;
        at = run_end;
        x = x1;
    }
    // Clears what is left of the line up to the view's edge, so old text there goes; for an empty
    // line this is the only painting.
    painter.set_inverted(inv.tail);
    painter.fill(win_x(cb, x), cb.view.right);
}

// Paints lines first to last of the paragraph, the first shown on the row; false once a line
// lies below the view.
bool paint_lines(txcb& cb, std::uint16_t par, std::uint16_t first, std::uint16_t last, long row,
                 bool only_if_needed, bool& ready)
{
    for (long line = first; line <= last; ++line, ++row) {
        if (row < 0)
            continue;
        const long baseline = row_baseline(cb, row);
        const long top = row_top(cb, row);
        if (top >= cb.view.bottom)
            return false;
        // Asked before the context is swapped in, so this function saves and sets nothing when no
        // row needs painting.
        if (only_if_needed) {
            const RECT box{to_short(std::max<long>(top, cb.view.top)), cb.view.left,
                           to_short(std::min<long>(baseline + cb.descent, cb.view.bottom)),
                           cb.view.right};
            if (zebk_dwin_is_update_needed(cb.window, &box) == FALSE)
                continue;
        }
        // ready belongs to update_range, so the setup happens once for all its paragraphs. The
        // hollow pen also replaces a border pen, which would outline the filled boxes.
        if (!ready) {
            zebvi_tv_swap_win_ctx(cb);
            zebk_dwin_set_cpen(cb.window, &kHollowPen);
            ready = true;
        }
        paint_line(cb, par, static_cast<std::uint16_t>(line), baseline);
    }
    return true;
}

void repaint_between(txcb& cb, TextPos a, TextPos b)
{
    if (zebvi_tm_compare_pos(a, b) == 0)
        return;
    zebvi_tv_fix_order(a, b);
    update_range(cb, a.par, a.line, b.par, b.line, false);
}

}  // namespace

void update_range(txcb& cb, std::uint16_t par1, std::uint16_t line1, std::uint16_t par2,
                  std::uint16_t line2, bool only_if_needed)
{
    if (cb.pars == nullptr || cb.par_count == 0)
        return;
    // Lines above the top line are dropped by moving the start down to it, so the row worked out
    // below begins at 0 or later.
    if (par1 < cb.first_par || (par1 == cb.first_par && line1 < cb.first_line)) {
        par1 = cb.first_par;
        line1 = cb.first_line;
    }
    if (par1 >= cb.par_count)
        return;
    // par2 is cut before line2, whose limit is read from that paragraph; 0xFFFF for both therefore
    // means the last line of the text.
    par2 = std::min<std::uint16_t>(par2, cb.par_count - 1);
    line2 = std::min<std::uint16_t>(line2, cb.pars[par2].lines - 1);
    line1 = std::min<std::uint16_t>(line1, cb.pars[par1].lines - 1);
    if (par1 > par2 || (par1 == par2 && line1 > line2))
        return;
    const long rows = visible_rows(cb);
    long row = row_of(cb, par1, line1);
    bool ready = false;
    for (std::uint16_t p = par1; p <= par2 && row < rows; ++p) {
        const std::uint16_t first = p == par1 ? line1 : 0;
        const std::uint16_t last = p == par2 ? line2 : cb.pars[p].lines - 1;
        if (!paint_lines(cb, p, first, last, row, only_if_needed, ready))
            return;
        row += last - first + 1;
    }
}

void zebvi_tv_update(txcb& cb, bool only_if_needed)
{
    if ((cb.state & TXSTATE_SUSPENDED) != 0)
        return;
    zebvi_tv_swap_win_ctx(cb);
    const CBRUSH background{PATTERN_SOLID, cb.background_color};
    zebk_dwin_set_cbrush(cb.window, &background);
    if ((cb.attributes & TXATTR_BORDER) != 0) {
        const RECT around{
            static_cast<short>(cb.outer.top - 1), static_cast<short>(cb.outer.left - 1),
            static_cast<short>(cb.outer.bottom + 1), static_cast<short>(cb.outer.right + 1)};
        // The clip is widened by one around outer for the border, then set back to the view before
        // any line is painted.
        zebk_dwin_set_clip(cb.window, &around);
        const CPEN frame{1, PATTERN_SOLID, PEN_STYLE_SOLID, cb.frame_color};
        zebk_dwin_set_cpen(cb.window, &frame);
    } else {
        zebk_dwin_set_cpen(cb.window, &kHollowPen);
    }
    zebk_dwin_draw_rect(cb.window, &cb.outer);
    zebk_dwin_set_clip(cb.window, &cb.view);
    update_range(cb, 0, 0, 0xFFFF, 0xFFFF, only_if_needed);
}

void zebvi_tv_update_par(txcb& cb, std::uint16_t par, std::uint16_t first, std::uint16_t last)
{
    if ((cb.state & TXSTATE_SUSPENDED) == 0)
        update_range(cb, par, first, par, last, false);
}

void zebvi_tv_set_hilite(txcb& cb, bool on)
{
    TextPos old1 = clamp_position(cb, cb.hilite_start);
    TextPos old2 = clamp_position(cb, cb.hilite_end);
    zebvi_tv_fix_order(old1, old2);
    TextPos new1{};
    TextPos new2{};
    if (on) {
        new1 = clamp_position(cb, cb.anchor);
        new2 = clamp_position(cb, cb.caret);
        zebvi_tv_fix_order(new1, new2);
    }
    // Stored before repainting, since inversion_of reads them; a suspended edit keeps them for its
    // next paint.
    cb.hilite_start = new1;
    cb.hilite_end = new2;
    if ((cb.state & TXSTATE_SUSPENDED) != 0)
        return;
    // When the ranges overlap or touch, just the stretches between old and new ends change: 3 to 5
    // growing to 3 to 9 repaints from 5 to 9, in whole lines. Turning the highlight off gives an
    // empty range at 0, which touches an old range only if that starts at 0.
    if (zebvi_tm_compare_pos(old1, new2) <= 0 && zebvi_tm_compare_pos(new1, old2) <= 0) {
        repaint_between(cb, old1, new1);
        repaint_between(cb, old2, new2);
        return;
    }
    if (zebvi_tm_compare_pos(new1, new2) != 0)
        repaint_between(cb, new1, new2);
    if (zebvi_tm_compare_pos(old1, old2) != 0)
        repaint_between(cb, old1, old2);
}

}  // namespace zeb::tx
