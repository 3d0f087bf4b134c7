// Inserting and deleting text, splitting paragraphs and deleting the selection.
#include "textedit/model/editing.h"

#include <algorithm>
#include <cstring>

#include "core/error/report.h"
#include "textedit/model/layout.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/reports.h"
#include "zeb/str.h"

namespace zeb::tx {
namespace {

// Lines that a change has emptied of meaning: a start no new layout can have, so that the
// wrap repaints them, and which reads as the paragraph's end meanwhile.
constexpr std::uint64_t kStaleStart = ~std::uint64_t{0};

// Compared with the answer of zebvi_tm_lines_between: 5 still deletes with the view live, 6
// suspends it.
constexpr long kLinesForSuspending = 5;

// Entry 0 is never marked, because a paragraph's first line starts at 0. The bounds are long so
// that a caller's line + 1 cannot wrap round, and a last beyond the table is cut: with 5 lines, 0
// to 9 marks entries 1 to 4.
void mark_stale(Paragraph& p, std::uint16_t lines, long first, long last)
{
    for (long k = std::max(first, 1L); k <= last && k < lines && k < p.starts_capacity; ++k)
        p.starts[k] = kStaleStart;
}

// Puts the paragraph's text and layout back as they were before an insertion of n bytes at
// offset at, after the wrap that followed it failed.
void undo_insert(txcb& cb, std::uint16_t par, unsigned long at, unsigned long n)
{
    Paragraph& p = *cb.pars[par].block;
    // Only the tail behind the inserted bytes moves: with "abXYcd", at 2 and n 2, the two bytes
    // "cd" go back to offset 2.
    std::memmove(p.text + at, p.text + at + n, p.length - at - n);
    p.length -= n;
    p.text[p.length] = '\0';
    // The old layout fits: its lines were laid out in this table before, so laying the
    // paragraph out afresh needs no memory.
    wrap_par(cb, par, 0, 0);
}

}  // namespace

bool insert_str(txcb& cb, std::string_view text, TextPos& pos)
{
    if (cb.pars == nullptr || cb.par_count == 0) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
        return false;
    }
    // A paragraph index past the end means the last paragraph; the guard above keeps par_count - 1
    // from going below 0.
    pos.par = std::min<std::uint16_t>(pos.par, cb.par_count - 1);
    ParEntry& entry = cb.pars[pos.par];
    Paragraph& p = *entry.block;
    const long left = check_limit(cb, p);
    if (left == 0)
        return false;
    unsigned long n = text.size();
    // The limit counts characters and n counts bytes, so the cut is measured in whole characters:
    // with 3 left and five two-byte characters, n falls from 10 to 6.
    if (cb.char_limit != 0 &&
        left < zebv_str_get_n_char_count(text.data(), static_cast<long>(n), nullptr))
        n = static_cast<unsigned long>(zebv_str_get_n_char_size(text.data(), left));
    // Room is made before anything moves, so a refusal here needs no undoing.
    if (!str_alloc(p, p.length + n))
        return false;
    pos.line = std::min<std::uint16_t>(pos.line, entry.lines - 1);
    const unsigned long at = pos.character == kEnd ? p.length : byte_offset(cb, pos);
    // The line that holds the insertion point; with kEnd it is the last, whatever pos.line.
    TextPos where{};
    set_position(cb, pos.par, at, where);
    // The tail has to move before the new bytes overwrite it. The inserted text must not lie in
    // this paragraph's own buffer, which changes under it here.
    std::memmove(p.text + at + n, p.text + at, p.length - at);
    std::memcpy(p.text + at, text.data(), n);
    p.length += n;
    p.text[p.length] = '\0';
    // The line that takes the text keeps its start and the later ones move along with their text:
    // starts 0, 10, 20 become 0, 10, 23 after 3 bytes go in at offset 12.
    for (std::uint16_t k = static_cast<std::uint16_t>(where.line + 1);
         k < entry.lines && k < p.starts_capacity; ++k)
        p.starts[k] += n;
    if (!wrap_par(cb, pos.par, where.line, at)) {
        undo_insert(cb, pos.par, at, n);
        return false;
    }
    return set_position(cb, pos.par, at + n, pos);
}

bool delete_in_par(txcb& cb, std::uint16_t par, std::uint16_t first_line, std::uint64_t first_char,
                   std::uint16_t last_line, std::uint64_t last_char)
{
    if (cb.pars == nullptr || par >= cb.par_count) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
        return false;
    }
    ParEntry& entry = cb.pars[par];
    Paragraph& p = *entry.block;
    // A paragraph has at least one line, so lines - 1 is a valid index.
    first_line = std::min<std::uint16_t>(first_line, entry.lines - 1);
    const unsigned long o1 = byte_offset(cb, TextPos{par, first_line, first_char, 0});
    unsigned long o2 = p.length;
    if (last_line != 0xFFFF)
        o2 = byte_offset(
            cb, TextPos{par, std::min<std::uint16_t>(last_line, entry.lines - 1), last_char, 0});
    // An end before the start deletes nothing instead of giving a huge unsigned length.
    o2 = std::max(o1, o2);
    const unsigned long n = o2 - o1;
    std::memmove(p.text + o1, p.text + o2, p.length - o2);
    p.length -= n;
    p.text[p.length] = '\0';
    p.marker = static_cast<std::uint16_t>(p.marker & ~kLayoutCurrent);
    // Lines that began inside the deleted range have no start any more; those behind it move back
    // by n. With starts 0, 10, 20, 30 and bytes 5 to 25 deleted, entries 1 and 2 go stale and
    // entry 3 becomes 10.
    if (last_line != 0xFFFF && last_line < entry.lines) {
        mark_stale(p, entry.lines, first_line + 1L, last_line);
        for (long k = last_line + 1L; k < entry.lines && k < p.starts_capacity; ++k)
            p.starts[k] -= n;
    } else {
        mark_stale(p, entry.lines, first_line + 1L, entry.lines - 1L);
    }
    // The wrap begins one line early, since a shortened word may now fit at the end of the line
    // above.
    const bool wrapped =
        wrap_par(cb, par, static_cast<std::uint16_t>(first_line > 0 ? first_line - 1 : 0), o1);
    // The wrap may have left fewer lines, so their number is read again.
    const std::uint16_t line = std::min<std::uint16_t>(first_line, cb.pars[par].lines - 1);
    report_lines_changed(cb, par, line, line);
    set_position(cb, par, o1, cb.anchor);
    cb.caret = cb.anchor;
    return wrapped;
}

bool do_char_return(txcb& cb, const TextPos& pos)
{
    if (cb.pars == nullptr || cb.par_count == 0) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
        return false;
    }
    // A copy is needed: pos may be cb.anchor itself, as in a paste, and the anchor is rewritten
    // below.
    const TextPos at = clamp_position(cb, pos);
    const std::uint16_t n = at.par;
    // At the very start no text has to move: an empty paragraph goes in before this one, whose
    // text thereby becomes paragraph n + 1.
    if (at.line == 0 && at.character == 0) {
        if (!add_par(cb, n, std::string_view()))
            return false;
    } else {
        const unsigned long o = byte_offset(cb, at);
        {
            const Paragraph& p = *cb.pars[n].block;
            // The second part is copied out before it is cut off here, so a refusal leaves
            // paragraph n whole.
            if (!add_par(cb, static_cast<std::uint16_t>(n + 1),
                         std::string_view(p.text + o, p.length - o)))
                return false;
        }
        // Fetched only after add_par, so that no reference into the table is held while the table
        // is changed.
        ParEntry& entry = cb.pars[n];
        Paragraph& p = *entry.block;
        p.length = o;
        p.text[o] = '\0';
        const std::uint16_t k = static_cast<std::uint16_t>(entry.lines - at.line - 1);
        if (k > 0) {
            set_par_lines(cb, n, static_cast<std::uint16_t>(at.line + 1));
            if (n < cb.first_par || (n == cb.first_par && cb.first_line > at.line)) {
                // The top line was among the lines that left: it follows them.
                if (n == cb.first_par) {
                    const long above = cb.top_number - cb.first_line + at.line + 1;
                    cb.first_par = static_cast<std::uint16_t>(n + 1);
                    cb.first_line = std::min<std::uint16_t>(
                        static_cast<std::uint16_t>(cb.first_line - at.line - 1),
                        cb.pars[n + 1].lines - 1);
                    cb.top_number = above + cb.first_line;
                    report_repaint_all(cb);
                }
                report_scroll_values(cb, true, true);
            } else {
                report_scroll_values(cb, false, true);
                report_lines_moved(cb, n, static_cast<std::uint16_t>(at.line + 1),
                                   -static_cast<long>(k));
            }
        }
        wrap_par(cb, n, at.line, o);
        const std::uint16_t line = std::min<std::uint16_t>(at.line, cb.pars[n].lines - 1);
        report_lines_changed(cb, n, line, line);
    }
    // Right for both branches, as the second part is paragraph n + 1 in each. The caret is not
    // moved; the caller sets it.
    cb.anchor = TextPos{static_cast<std::uint16_t>(n + 1), 0, 0, 0};
    return true;
}

bool delete_selection(txcb& cb)
{
    if (zebvi_tm_compare_pos(cb.anchor, cb.caret) == 0)
        return true;
    remove_highlight(cb);
    if (cb.pars == nullptr || cb.par_count == 0) {
        cb.caret = cb.anchor;
        return true;
    }
    TextPos s = clamp_position(cb, cb.anchor);
    TextPos e = clamp_position(cb, cb.caret);
    if (zebvi_tm_compare_pos(s, e) > 0)
        std::swap(s, e);
    // Suspends only when nobody has yet, so that the resume below cannot end a suspension that a
    // caller, such as a long paste, still needs.
    const bool suspend =
        cb.text_view != nullptr && (cb.state & TXSTATE_SUSPENDED) == 0 &&
        zebvi_tm_lines_between(cb, s.par, s.line, e.par, e.line) > kLinesForSuspending;
    if (suspend)
        cb.text_view->suspend(cb);
    // Collapsed before the text changes, so that no selection reaches into deleted text even when
    // a step below fails.
    cb.anchor = s;
    cb.caret = s;
    bool done = true;
    if (s.par == e.par) {
        done = delete_in_par(cb, s.par, s.line, s.character, e.line, e.character);
    } else {
        Paragraph& a = *cb.pars[s.par].block;
        const unsigned long o1 = byte_offset(cb, s);
        const unsigned long o2 = byte_offset(cb, e);
        const Paragraph& b = *cb.pars[e.par].block;
        // What stays is the first paragraph up to o1 and the last one from o2: with o1 4, o2 7 and
        // a last paragraph of 10 bytes, 7 bytes.
        const unsigned long joined = o1 + (b.length - o2);
        done = str_alloc(a, joined);
        if (done) {
            // The tail must be copied while the last paragraph still exists; the loop below
            // deletes it.
            std::memcpy(a.text + o1, b.text + o2, b.length - o2);
            a.length = joined;
            a.text[joined] = '\0';
            a.marker = static_cast<std::uint16_t>(a.marker & ~kLayoutCurrent);
            mark_stale(a, cb.pars[s.par].lines, s.line + 1L, cb.pars[s.par].lines - 1L);
            // Goes from the last paragraph down, so that the indexes of those still to be deleted
            // do not shift.
            for (std::uint16_t k = e.par; k > s.par && done; --k)
                done = delete_par(cb, k);
            // The wrap stands before done in the condition so that it runs even when a paragraph
            // could not be deleted; the first one's text has changed either way.
            done = wrap_par(cb, s.par, s.line, o1) && done;
            set_position(cb, s.par, o1, cb.anchor);
            cb.caret = cb.anchor;
        }
    }
    if (done && cb.text_view != nullptr)
        cb.text_view->show_position(cb, cb.anchor);
    // Depends on suspend alone, so a failed deletion resumes the view too.
    if (suspend)
        cb.text_view->resume(cb);
    return done;
}

}  // namespace zeb::tx
