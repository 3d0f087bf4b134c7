// Moving the caret and extending the selection by the navigation keys.
#include "textedit/model/keys.h"

#include <algorithm>

#include "textedit/model/edit_host.h"
#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/reports.h"
#include "textedit/model/scrolling.h"
#include "textedit/model/text_view.h"
#include "textedit/model/words.h"

namespace zeb::tx {
namespace {

// One line up or down, keeping the pixel; FALSE at the first or the last line of the text.
bool line_up(const txcb& cb, TextPos& pos)
{
    // Only paragraph and line change here; the character still belongs to the old line until
    // step_lines sets it.
    if (pos.line > 0) {
        --pos.line;
        return true;
    }
    if (pos.par == 0)
        return false;
    --pos.par;
    pos.line = static_cast<std::uint16_t>(cb.pars[pos.par].lines - 1);
    return true;
}

bool line_down(const txcb& cb, TextPos& pos)
{
    if (pos.line + 1 < cb.pars[pos.par].lines) {
        ++pos.line;
        return true;
    }
    if (pos.par + 1 >= cb.par_count)
        return false;
    ++pos.par;
    pos.line = 0;
    return true;
}

void step_lines(const txcb& cb, TextPos& pos, long count, bool up)
{
    // The steps happen in the loop's condition, which ends at the edge of the text: 9 lines down
    // with 4 left goes 4.
    for (long i = 0; i < count && (up ? line_up(cb, pos) : line_down(cb, pos)); ++i) {
    }
    // The character is found from the pixel once, on the line reached, so short lines passed on
    // the way do not pull the caret to the left.
    zebvi_tm_set_cnum(cb, pos);
}

void step_char(const txcb& cb, TextPos& pos, bool forward)
{
    if (forward ? pos_increment(cb, pos) : pos_decrement(cb, pos)) {
        // A line's first character is at pixel 0, so nothing needs measuring.
        if (pos.character == 0)
            pos.pixel = 0;
        else
            zebvi_tm_set_cpos(cb, pos);
    }
}

void line_end_of(const txcb& cb, TextPos& pos)
{
    // The number of characters serves as the index behind the last one.
    pos.character = static_cast<std::uint64_t>(zebvi_tm_get_line_nchars(cb, pos.par, pos.line));
    zebvi_tm_set_cpos(cb, pos);
}

// Where the key takes the caret.
TextPos moved(const txcb& cb, TextPos pos, int key)
{
    switch (key) {
        case VKEY_UP:
            step_lines(cb, pos, 1, true);
            break;
        case VKEY_DOWN:
            step_lines(cb, pos, 1, false);
            break;
        case VKEY_RIGHT:
            step_char(cb, pos, true);
            break;
        case VKEY_LEFT:
            step_char(cb, pos, false);
            break;
        case VKEY_PAGE_UP:
            // A page is one line less than the view, so that one line stays in sight: a view of 10
            // lines moves by 9.
            step_lines(cb, pos, zebvi_tm_view_lines(cb) - 1, true);
            break;
        case VKEY_PAGE_DOWN:
            step_lines(cb, pos, zebvi_tm_view_lines(cb) - 1, false);
            break;
        case VKEY_HOME:
            pos.character = 0;
            pos.pixel = 0;
            break;
        case VKEY_END:
            line_end_of(cb, pos);
            break;
        case VKEY_TEXT_START:
            pos = TextPos{0, 0, 0, 0};
            break;
        case VKEY_TEXT_END:
            pos.par = static_cast<std::uint16_t>(cb.par_count - 1);
            pos.line = static_cast<std::uint16_t>(cb.pars[pos.par].lines - 1);
            line_end_of(cb, pos);
            break;
        case VKEY_WORD_LEFT:
            word_left(cb, pos);
            break;
        case VKEY_WORD_RIGHT:
            word_right(cb, pos);
            break;
        default:
            break;
    }
    return pos;
}

}  // namespace

bool is_directional(int key)
{
    // Relies on the codes from VKEY_UP to VKEY_TEXT_END being consecutive; the word keys are
    // tested apart. A key added to moved has to be accepted here as well.
    return (key >= VKEY_UP && key <= VKEY_TEXT_END) || key == VKEY_WORD_LEFT ||
           key == VKEY_WORD_RIGHT;
}

void directional_key(txcb& cb, int key, bool extend)
{
    if (cb.pars == nullptr || cb.par_count == 0)
        return;
    // The selection collapses onto the caret before the move, so it is dropped even when the key
    // then leads nowhere, as Right does at the end of the text.
    if (!extend && zebvi_tm_compare_pos(cb.anchor, cb.caret) != 0) {
        remove_highlight(cb);
        cb.anchor = cb.caret;
    }
    const TextPos caret = clamp_position(cb, cb.caret);
    const TextPos n = moved(cb, caret, key);
    if (zebvi_tm_compare_pos(n, caret) == 0)
        return;
    // The view scrolls before the caret moves, which is why show_caret below is not asked to
    // scroll.
    if (cb.text_view != nullptr)
        cb.text_view->show_position(cb, n);
    if (extend) {
        if (cb.host != nullptr)
            cb.host->hide_caret(cb);
        // The anchor stays, so repeated keys grow or shrink the selection from the same end.
        extend_selection(cb, n, false);
    } else {
        cb.anchor = n;
        cb.caret = n;
    }
    if (cb.host != nullptr)
        cb.host->show_caret(cb, false);
}

void extend_selection(txcb& cb, const TextPos& pos, bool move_anchor)
{
    if (cb.pars == nullptr || cb.par_count == 0)
        return;
    cb.state = static_cast<std::uint16_t>(cb.state & ~TXSTATE_HIDDEN_SEL);
    if (move_anchor) {
        TextPos lo = clamp_position(cb, cb.anchor);
        TextPos hi = clamp_position(cb, cb.caret);
        if (zebvi_tm_compare_pos(lo, hi) > 0)
            std::swap(lo, hi);
        // The anchor becomes the end away from pos. With characters 5 to 9 selected, going to 2
        // anchors at 9 and keeps the old selection inside the new one; going to 12 anchors at 5,
        // and so does 7, which shrinks it to 5 to 7.
        cb.anchor = zebvi_tm_compare_pos(pos, lo) < 0 ? hi : lo;
    }
    // Stored without clamping, so the caller has to pass a position that exists in the text.
    cb.caret = pos;
    if (cb.host != nullptr)
        cb.host->show_highlight(cb);
}

}  // namespace zeb::tx
