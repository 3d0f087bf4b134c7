// Stepping through the text, ordering places and turning characters into bytes.
#include "textedit/model/positions.h"

#include <algorithm>

#include "core/error/report.h"
#include "textedit/model/layout.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "zeb/str.h"

namespace zeb::tx {

// Inside a paragraph, a wrapped line's end is the same place as the next line's start, so stepping
// back over it lands on the last character; a paragraph end is a place of its own, so stepping
// over it lands after the last character. With 5 characters on the line above, that gives 4 and 5.
bool pos_decrement(const txcb& cb, TextPos& pos)
{
    if (pos.character > 0) {
        --pos.character;
        return true;
    }
    if (pos.line > 0) {
        --pos.line;
        const long n = zebvi_tm_get_line_nchars(cb, pos.par, pos.line);
        pos.character = static_cast<std::uint64_t>(std::max(n - 1, 0L));
        return true;
    }
    if (pos.par > 0 && cb.pars != nullptr) {
        // A place at or past the count steps into the last paragraph.
        pos.par = std::min<std::uint16_t>(pos.par - 1, cb.par_count - 1);
        pos.line = static_cast<std::uint16_t>(cb.pars[pos.par].lines - 1);
        pos.character = static_cast<std::uint64_t>(zebvi_tm_get_line_nchars(cb, pos.par, pos.line));
        return true;
    }
    return false;
}

bool pos_increment(const txcb& cb, TextPos& pos)
{
    if (cb.pars == nullptr || pos.par >= cb.par_count)
        return false;
    const long n = zebvi_tm_get_line_nchars(cb, pos.par, pos.line);
    // Capped before the cast, so that a huge character does not turn negative where long has 32
    // bits.
    const auto c = static_cast<long>(std::min<std::uint64_t>(pos.character, 0x7FFFFFFF));
    const bool last_line = pos.line + 1 >= cb.pars[pos.par].lines;
    if (c < n - 1) {
        ++pos.character;
        return true;
    }
    if (!last_line) {
        ++pos.line;
        // A position after the line's last character already equals character 0 of the next line,
        // so one step from there gives 1; from the last character itself it gives 0.
        pos.character = c >= n ? 1 : 0;
        return true;
    }
    if (c >= n) {
        if (pos.par + 1 >= cb.par_count)
            return false;
        pos = TextPos{static_cast<std::uint16_t>(pos.par + 1), 0, 0, pos.pixel};
        return true;
    }
    ++pos.character;
    return true;
}

long zebvi_tm_lines_between(const txcb& cb, std::uint16_t par1, std::uint16_t line1,
                            std::uint16_t par2, std::uint16_t line2)
{
    long sign = 1;
    if (par2 < par1 || (par2 == par1 && line2 < line1)) {
        std::swap(par1, par2);
        std::swap(line1, line2);
        sign = -1;
    }
    if (par1 != par2 && cb.pars == nullptr) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
        return 0;
    }
    long lines = 0;
    const std::uint16_t end = std::min(par2, cb.par_count);
    for (std::uint16_t p = par1; p < end; ++p)
        lines += cb.pars[p].lines;
    return sign * (lines - line1 + line2);
}

long lines_from_top(const txcb& cb, std::uint16_t par, std::uint16_t line, long limit)
{
    const bool after = par > cb.first_par || (par == cb.first_par && line >= cb.first_line);
    std::uint16_t p1 = cb.first_par;
    std::uint16_t l1 = cb.first_line;
    std::uint16_t p2 = par;
    std::uint16_t l2 = line;
    if (!after) {
        std::swap(p1, p2);
        std::swap(l1, l2);
    }
    long rows = -static_cast<long>(l1);
    const std::uint16_t end = std::min(p2, cb.par_count);
    for (std::uint16_t p = p1; p < end && rows <= limit; ++p)
        rows += cb.pars[p].lines;
    rows = std::min(rows + l2, limit + 1);
    return after ? rows : -rows;
}

int zebvi_tm_compare_pos(const TextPos& a, const TextPos& b)
{
    if (a.par != b.par)
        return a.par > b.par ? 1 : -1;
    if (a.line != b.line)
        return a.line > b.line ? 1 : -1;
    if (a.character != b.character)
        return a.character > b.character ? 1 : -1;
    return 0;
}

TextPos clamp_position(const txcb& cb, const TextPos& pos)
{
    if (cb.pars == nullptr || cb.par_count == 0)
        return TextPos{0, 0, 0, 0};
    TextPos clamped = pos;
    if (clamped.par >= cb.par_count) {
        clamped.par = static_cast<std::uint16_t>(cb.par_count - 1);
        // No line count reaches beyond this, so the line check below also picks the last line.
        clamped.line = 0xFFFF;
        clamped.character = kEnd;
    }
    const std::uint16_t lines = cb.pars[clamped.par].lines;
    if (clamped.line >= lines) {
        clamped.line = static_cast<std::uint16_t>(lines - 1);
        clamped.character = kEnd;
    }
    const auto n =
        static_cast<std::uint64_t>(zebvi_tm_get_line_nchars(cb, clamped.par, clamped.line));
    // The pixel is worked out again only when the place moved; otherwise the stored one is kept.
    if (clamped.character > n || zebvi_tm_compare_pos(clamped, pos) != 0) {
        clamped.character = std::min(clamped.character, n);
        zebvi_tm_set_cpos(cb, clamped);
    }
    return clamped;
}

unsigned long byte_offset(const txcb& cb, const TextPos& pos)
{
    const ParEntry& entry = cb.pars[pos.par];
    const Paragraph& p = *entry.block;
    const std::uint16_t line = std::min<std::uint16_t>(pos.line, entry.lines - 1);
    const unsigned long start = line_start(p, entry.lines, line);
    const unsigned long end = line_end(p, entry.lines, line);
    // A character takes at least one byte, so the line's byte length bounds the count and an
    // oversized character gives the line's end.
    const long n = static_cast<long>(std::min<std::uint64_t>(pos.character, end - start));
    return std::min(start + static_cast<unsigned long>(zebv_str_get_n_char_size(p.text + start, n)),
                    end);
}

bool set_position(const txcb& cb, std::uint16_t par, unsigned long offset, TextPos& pos)
{
    const ParEntry& entry = cb.pars[par];
    const Paragraph& p = *entry.block;
    if (offset > p.length) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
        return false;
    }
    std::uint16_t line = 0;
    while (line + 1 < entry.lines && offset >= line_start(p, entry.lines, line + 1) &&
           line_start(p, entry.lines, line + 1) < p.length)
        ++line;
    const unsigned long start = line_start(p, entry.lines, line);
    const long count =
        zebv_str_get_n_char_count(p.text + start, static_cast<long>(offset - start), nullptr);
    pos.par = par;
    pos.line = line;
    pos.character = static_cast<std::uint64_t>(count);
    pos.pixel = zebvi_tm_get_line_width(cb, p.text + start, count, 0);
    return true;
}

}  // namespace zeb::tx
