// Word boundaries, word steps and selecting whole words.
#include "textedit/model/words.h"

#include <algorithm>

#include "textedit/model/edit_host.h"
#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "zeb/str.h"

namespace zeb::tx {
namespace {

// Moves a position by words and selects whole words, with spaces and tabs as the breaks. The two
// word steps walk a character at a time and ask pos_between_words where they stand, so a line's
// end counts as a break too. Selecting searches the paragraph's text for tokens instead, and
// zebvi_tm_select_word is an extension that starts from an empty selection.
constexpr const char kWordBreaks[] = " \t";

}  // namespace

bool pos_between_words(const txcb& cb, const TextPos& pos)
{
    if (cb.pars == nullptr || pos.par >= cb.par_count)
        return true;
    const auto n = static_cast<std::uint64_t>(zebvi_tm_get_line_nchars(cb, pos.par, pos.line));
    if (pos.character >= n)
        return true;
    // Blanks are single bytes in every encoding the edit reads, and never part of another
    // character, so a character that does not decode is simply no blank.
    const char c = cb.pars[pos.par].block->text[byte_offset(cb, pos)];
    return c == ' ' || c == '\t';
}

void word_left(const txcb& cb, TextPos& pos)
{
    // The first step leaves the current word's start, so a caret already there goes on to the word
    // before. The second loop overshoots onto the break and comes back one: in "ab cd" from 4 it
    // stops at 2 and gives 3, while from 3 it runs out of text at 0 and stays there.
    if (pos_decrement(cb, pos)) {
        bool stepped = true;
        while (stepped && pos_between_words(cb, pos))
            stepped = pos_decrement(cb, pos);
        while (stepped && !pos_between_words(cb, pos))
            stepped = pos_decrement(cb, pos);
        if (pos_between_words(cb, pos))
            pos_increment(cb, pos);
    }
    zebvi_tm_set_cpos(cb, pos);
}

void word_right(const txcb& cb, TextPos& pos)
{
    bool stepped = true;
    while (stepped && !pos_between_words(cb, pos))
        stepped = pos_increment(cb, pos);
    while (stepped && pos_between_words(cb, pos))
        stepped = pos_increment(cb, pos);
    zebvi_tm_set_cpos(cb, pos);
}

void zebvi_tm_select_word(txcb& cb, const TextPos& pos)
{
    if (cb.pars == nullptr || cb.par_count == 0)
        return;
    cb.anchor = clamp_position(cb, pos);
    cb.caret = cb.anchor;
    zebvi_tm_extend_by_word(cb, cb.anchor, true);
}

void zebvi_tm_extend_by_word(txcb& cb, const TextPos& pos, bool word)
{
    if (cb.pars == nullptr || pos.par >= cb.par_count)
        return;
    cb.state = static_cast<std::uint16_t>(cb.state & ~TXSTATE_HIDDEN_SEL);
    const TextPos at = clamp_position(cb, pos);
    const ParEntry& entry = cb.pars[at.par];
    const Paragraph& p = *entry.block;
    const unsigned long offset = byte_offset(cb, at);
    const char* scan = p.text + line_start(p, entry.lines, at.line);
    const char* const end = p.text + p.length;
    const char* start = nullptr;
    long length = 0;
    while (scan < end) {
        const char* token = zebv_str_find_token(scan, kWordBreaks, &length);
        if (token == nullptr || length <= 0)
            return;
        // Strictly greater, so an offset at a word's end passes on to the next word: in "ab cd"
        // offset 2 gives the word from 3 to 5.
        if (static_cast<unsigned long>(token + length - p.text) > offset) {
            start = token;
            break;
        }
        scan = token + length;
    }
    if (start == nullptr)
        return;
    TextPos w1{};
    TextPos w2{};
    set_position(cb, at.par, static_cast<unsigned long>(start - p.text), w1);
    set_position(cb, at.par, static_cast<unsigned long>(start + length - p.text), w2);

    TextPos lo = clamp_position(cb, cb.anchor);
    TextPos hi = clamp_position(cb, cb.caret);
    if (zebvi_tm_compare_pos(lo, hi) > 0)
        std::swap(lo, hi);
    // A word before the selection turns it round on its far end: with 3 to 5 selected, the word
    // from 0 to 2 puts the anchor at 5 and the caret at 0. A word that also reaches the far end
    // supplies both ends itself.
    if (zebvi_tm_compare_pos(w1, lo) < 0)
        cb.anchor = zebvi_tm_compare_pos(w2, hi) < 0 ? hi : w1;
    else if (word || zebvi_tm_compare_pos(w1, hi) >= 0)
        cb.anchor = lo;
    cb.caret = zebvi_tm_compare_pos(w1, cb.anchor) < 0 ? w1 : w2;
    if (cb.host != nullptr)
        cb.host->show_highlight(cb);
}

}  // namespace zeb::tx
