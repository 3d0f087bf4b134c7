// Widths of runs of text, the nearest character boundary and word wrapping.
#include "textedit/model/layout.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/error/report.h"
#include "core/string/strinfo.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/reports.h"
#include "textedit/model/scratch.h"
#include "textedit/model/text_view.h"
#include "zeb/str.h"

namespace zeb::tx {
namespace {

constexpr const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

long chars_in(const char* text, unsigned long bytes)
{
    return zebv_str_get_n_char_count(text, static_cast<long>(bytes), nullptr);
}

unsigned long bytes_of(const char* text, long chars)
{
    return static_cast<unsigned long>(zebv_str_get_n_char_size(text, chars));
}

// The pixel after one single-byte character at pixel x: a tab goes to the next tab stop, and
// a NUL, where the text ends for measuring, takes no room.
long step(const txcb& cb, char c, long x, long tab)
{
    if (c == '\0')
        return x;
    if (c == '\t')
        return std::min<long>(x - (x % tab) + tab, INT_MAX);
    return std::min<long>(x + char_width(cb, c), INT_MAX);
}

// zebvi_tm_get_line_width where characters are bytes: one step for each, with no counting.
std::int32_t single_byte_width(const txcb& cb, const char* text, long count, long x)
{
    const long tab = tab_distance(cb);
    for (long i = 0; i < count && text[i] != '\0'; ++i)
        x = step(cb, text[i], x, tab);
    return static_cast<std::int32_t>(x);
}

// The pixel after the bytes from..to of the paragraph, continuing from pixel x.
std::int32_t advance(const txcb& cb, const Paragraph& p, unsigned long from, unsigned long to,
                     std::int32_t x)
{
    return zebvi_tm_get_line_width(cb, p.text + from, chars_in(p.text + from, to - from), x);
}

// The same, but it stops early once past the width: a word may be as long as the paragraph.
std::int32_t advance_within(const txcb& cb, const Paragraph& p, unsigned long from,
                            unsigned long to, std::int32_t x, std::uint16_t width)
{
    constexpr long kPiece = 64;
    while (from < to && x <= width) {
        const unsigned long piece = std::min(bytes_of(p.text + from, kPiece), to - from);
        x = advance(cb, p, from, from + std::max(piece, 1UL), x);
        from += std::max(piece, 1UL);
    }
    return x;
}

// line_break where characters are bytes, each measured once as the line grows.
unsigned long single_byte_break(const txcb& cb, const Paragraph& p, unsigned long s,
                                std::uint16_t width)
{
    const unsigned long end = p.length;
    const char* text = p.text;
    const long tab = tab_distance(cb);
    unsigned long g = s;
    long x = 0;
    while (g < end) {
        unsigned long q = g;
        while (q < end && !is_blank(text[q]) && x <= width)
            x = step(cb, text[q++], x, tab);
        if (x > width)
            break;
        while (q < end && is_blank(text[q]))
            x = step(cb, text[q++], x, tab);
        g = q;
    }
    if (g != s)
        return g;
    x = 0;
    for (unsigned long at = s; at + 1 < end;) {
        x = step(cb, text[at++], x, tab);
        if (x > width)
            return at;
    }
    return end;
}

// Where the line starting at s ends: after the last word that fits and its blanks, or for a
// word wider than the line, after the first character that passes the width. Widths add up
// from word to word and from character to character, so a line costs its own length.
unsigned long line_break(const txcb& cb, const Paragraph& p, unsigned long s, std::uint16_t width)
{
    if (!str::multibyte_mode())
        return single_byte_break(cb, p, s, width);
    const unsigned long end = p.length;
    unsigned long g = s;
    unsigned long cursor = s;
    std::int32_t x = 0;
    while (g < end) {
        unsigned long q = cursor;
        while (q < end && !is_blank(p.text[q]))
            ++q;
        x = advance_within(cb, p, cursor, q, x, width);
        if (x > width)
            break;
        cursor = q;
        while (cursor < end && is_blank(p.text[cursor]))
            ++cursor;
        x = advance(cb, p, q, cursor, x);
        g = cursor;
    }
    if (g != s)
        return g;
    // No word fits: the line keeps the character that passes the width, and one at least.
    x = 0;
    unsigned long at = s;
    while (at < end) {
        const unsigned long next = at + std::max(bytes_of(p.text + at, 1), 1UL);
        if (next >= end)
            return end;
        x = advance(cb, p, at, next, x);
        at = next;
        if (x > width)
            return at;
    }
    return end;
}

// The first line to lay out again: the wrap of a line before it depends on the text up to the
// end of the word that did not fit on it, so a kept line must see that word end before the
// change.
std::uint16_t restart_line(const Paragraph& p, std::uint16_t lines, std::uint16_t hint,
                           unsigned long change)
{
    std::uint16_t r = std::min<std::uint16_t>(hint, lines - 1);
    while (r > 0) {
        const unsigned long start = line_start(p, lines, r);
        bool blank_before_change = false;
        for (unsigned long i = start; i < change && i < p.length; ++i) {
            if (is_blank(p.text[i])) {
                blank_before_change = true;
                break;
            }
        }
        if (start < change && blank_before_change)
            break;
        --r;
    }
    return r;
}

void fix_selection(const txcb& cb, std::uint16_t lines, std::uint16_t par, TextPos& pos)
{
    if (pos.par != par)
        return;
    if (pos.line >= lines) {
        pos.line = static_cast<std::uint16_t>(lines - 1);
        pos.character = kEnd;
    }
    const auto n = static_cast<std::uint64_t>(zebvi_tm_get_line_nchars(cb, par, pos.line));
    if (pos.character > n) {
        pos.character = n;
        zebvi_tm_set_cpos(cb, pos);
    }
}

// Tells the view what the wrap changed: lines b to e of the paragraph have new contents and
// the lines after them moved by d. A change wholly above the top line moves the top line
// instead, so that the view keeps showing the same text.
void tell_of_wrap(txcb& cb, std::uint16_t par, std::uint16_t b, std::uint16_t e, long d)
{
    const std::uint16_t lines = cb.pars[par].lines;
    if (par < cb.first_par) {
        if (d != 0)
            report_scroll_values(cb, true, true);
        return;
    }
    if (par == cb.first_par && b < cb.first_line) {
        const long old_top = cb.first_line;
        if (e - d < old_top) {
            cb.first_line = static_cast<std::uint16_t>(old_top + d);
            cb.top_number += d;
            if (d != 0)
                report_scroll_values(cb, true, true);
            return;
        }
        if (old_top > e) {
            cb.first_line = e;
            cb.top_number += e - old_top;
            report_scroll_values(cb, true, d != 0);
            report_repaint_all(cb);
            return;
        }
    }
    if (d != 0) {
        report_scroll_values(cb, false, true);
        if (e + 1 < lines)
            report_lines_moved(cb, par, static_cast<std::uint16_t>(e + 1), d);
        else
            report_lines_moved(cb, static_cast<std::uint16_t>(par + 1), 0, d);
    }
    report_lines_changed(cb, par, b, e);
}

}  // namespace

long tab_distance(const txcb& cb)
{
    if (cb.tab_stop <= 0)
        return 1;
    const long width = std::max<std::int32_t>(cb.average_width, 1);
    return cb.tab_stop > INT_MAX / width ? INT_MAX : cb.tab_stop * width;
}

std::uint16_t wrap_width(const txcb& cb)
{
    if (cb.wrap_margin != 0)
        return cb.wrap_margin;
    return static_cast<std::uint16_t>(cb.view.right - cb.view.left - 2);
}

std::int32_t measure_average_width(const txcb& cb)
{
    cb.char_widths = CharWidths{};
    const int width = text_width(cb, kAlphabet, 52);
    return std::max((width + 25) / 52, 1);
}

std::int32_t zebvi_tm_get_line_width(const txcb& cb, const char* text, long count,
                                     std::int32_t start)
{
    if (!str::multibyte_mode())
        return single_byte_width(cb, text, count, start);
    long x = start;
    const long tab = tab_distance(cb);
    while (count > 0 && *text != '\0') {
        const unsigned long run_bytes = bytes_of(text, count);
        const char* tab_at = static_cast<const char*>(std::memchr(text, '\t', run_bytes));
        const unsigned long plain =
            tab_at != nullptr ? static_cast<unsigned long>(tab_at - text) : run_bytes;
        if (plain > 0) {
            const long chars = chars_in(text, plain);
            x += text_width(cb, text, chars);
            text += plain;
            count -= chars;
        }
        long tabs = 0;
        while (count > 0 && *text == '\t') {
            ++tabs;
            ++text;
            --count;
        }
        if (tabs > 0)
            x = x - (x % tab) + tabs * tab;
        if (plain == 0 && tabs == 0)
            break;
        x = std::min<long>(x, INT_MAX);
    }
    return static_cast<std::int32_t>(x);
}

void zebvi_tm_set_cpos(const txcb& cb, TextPos& pos)
{
    const Paragraph* p =
        cb.pars != nullptr && pos.par < cb.par_count ? cb.pars[pos.par].block : nullptr;
    if (p == nullptr) {
        pos.pixel = 0;
        return;
    }
    const std::uint16_t lines = cb.pars[pos.par].lines;
    const unsigned long start = line_start(*p, lines, std::min<std::uint16_t>(pos.line, lines - 1));
    const auto n = static_cast<long>(std::min<std::uint64_t>(pos.character, 0x7FFFFFFF));
    pos.pixel = zebvi_tm_get_line_width(cb, p->text + start, n, 0);
}

std::uint64_t zebvi_tm_set_cnum(const txcb& cb, TextPos& pos)
{
    if (cb.pars == nullptr || cb.par_count == 0) {
        pos = TextPos{0, 0, 0, 0};
        return 0;
    }
    pos.par = std::min<std::uint16_t>(pos.par, cb.par_count - 1);
    const std::uint16_t lines = cb.pars[pos.par].lines;
    pos.line = std::min<std::uint16_t>(pos.line, lines - 1);
    const Paragraph& p = *cb.pars[pos.par].block;
    const char* text = p.text + line_start(p, lines, pos.line);
    const long c = zebvi_tm_get_line_nchars(cb, pos.par, pos.line);
    const std::int32_t pixel = pos.pixel;
    // The first count whose width passes the pixel, by bisection: widths only grow.
    long lo = 1;
    long hi = c + 1;
    if (pixel == INT32_MAX) {
        lo = hi;
    }
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (zebvi_tm_get_line_width(cb, text, mid, 0) > pixel)
            hi = mid;
        else
            lo = mid + 1;
    }
    const long i = lo - 1;
    const std::int32_t left = zebvi_tm_get_line_width(cb, text, i, 0);
    const std::int32_t right = i < c ? zebvi_tm_get_line_width(cb, text, i + 1, 0) : left;
    if (left != right && static_cast<long>(pixel) - left > static_cast<long>(right) - pixel) {
        pos.character = static_cast<std::uint64_t>(i + 1);
        pos.pixel = right;
    } else {
        pos.character = static_cast<std::uint64_t>(i);
        pos.pixel = left;
    }
    return pos.character;
}

bool wrap_par(txcb& cb, std::uint16_t par, std::uint16_t hint, unsigned long change)
{
    ParEntry& entry = cb.pars[par];
    Paragraph& p = *entry.block;
    const std::uint16_t old_lines = entry.lines;
    if ((cb.attributes & TXATTR_WRAP) == 0) {
        if (old_lines != 1)
            set_par_lines(cb, par, 1);
        p.marker |= kLayoutCurrent;
        fix_selection(cb, 1, par, cb.anchor);
        fix_selection(cb, 1, par, cb.caret);
        tell_of_wrap(cb, par, 0, 0, 1 - static_cast<long>(old_lines));
        return true;
    }
    std::uint64_t* old = old_starts_table();
    if (old == nullptr)
        return false;
    for (std::uint16_t i = 0; i < old_lines; ++i)
        old[i] = i < p.starts_capacity ? p.starts[i] : p.length;

    const std::uint16_t width = wrap_width(cb);
    std::uint16_t lines = restart_line(p, old_lines, hint, change);
    unsigned long s = line_start(p, old_lines, lines);
    lines = static_cast<std::uint16_t>(lines + 1);
    p.starts[0] = 0;
    bool laid_out = true;
    while (s < p.length) {
        const unsigned long g = line_break(cb, p, s, width);
        if (g >= p.length)
            break;
        if (!grow_starts(p, lines)) {
            laid_out = false;
            break;
        }
        p.starts[lines] = g;
        ++lines;
        s = g;
    }
    set_par_lines(cb, par, lines);
    p.marker |= kLayoutCurrent;
    fix_selection(cb, lines, par, cb.anchor);
    fix_selection(cb, lines, par, cb.caret);

    // The lines to repaint run from the first start that moved, seen from the front, to the
    // last, seen from the end.
    const std::uint16_t hint_line = std::min<std::uint16_t>(hint, lines - 1);
    const std::uint16_t common = std::min(old_lines, lines);
    std::uint16_t i = 1;
    while (i < common && old[i] == p.starts[i])
        ++i;
    const auto b = std::min<std::uint16_t>(static_cast<std::uint16_t>(i - 1), hint_line);
    std::uint16_t e = b;
    for (std::uint16_t k = 0; k < common; ++k) {
        const std::uint16_t at = static_cast<std::uint16_t>(lines - 1 - k);
        const std::uint64_t now = at < p.starts_capacity ? p.starts[at] : p.length;
        if (old[old_lines - 1 - k] != now) {
            e = std::max({at, hint_line, b});
            break;
        }
    }
    tell_of_wrap(cb, par, b, e, static_cast<long>(lines) - old_lines);
    return laid_out;
}

}  // namespace zeb::tx
