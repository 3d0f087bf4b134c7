#include "tests/textedit/model/model_fixture.h"

#include <gtest/gtest.h>

#include <clocale>

#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "zeb/attr.h"
#include "zeb/str.h"
#include "zeb/vobj.h"

namespace zeb::test {
namespace {

bool utf8_mode = false;

// Bytes of the character at text[i] in the test's own reading of the encoding.
std::size_t char_bytes(const std::string& text, std::size_t i)
{
    if (!utf8_mode)
        return 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(n, text.size() - i);
}

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

long width_of(const std::string& text, std::size_t from, std::size_t to, long tab)
{
    long x = 0;
    for (std::size_t i = from; i < to; i += char_bytes(text, i))
        x = text[i] == '\t' ? x - x % tab + tab : x + kCharWidth;
    return x;
}

// The row of a line counted from the top line, stepping through the text; -1 above it.
long row_of(const tx::txcb& cb, std::uint16_t par, std::uint16_t line)
{
    if (par < cb.first_par || (par == cb.first_par && line < cb.first_line))
        return -1;
    long row = -static_cast<long>(cb.first_line);
    for (std::uint16_t p = cb.first_par; p < par && p < cb.par_count; ++p)
        row += cb.pars[p].lines;
    return row + line;
}

}  // namespace

bool use_utf8()
{
    utf8_mode = true;
    zebk_vobj_set_attr(nullptr, ATTR_MULTIBYTE, 1);
    return std::setlocale(LC_ALL, "C.UTF-8") != nullptr;
}

int FixedWidth::text_width(const tx::txcb&, const char*, long count)
{
    ++calls;
    return kCharWidth * static_cast<int>(count);
}

std::vector<std::string> ScreenView::fresh(const tx::txcb& cb) const
{
    std::vector<std::string> shown(rows.size(), "~");
    std::uint16_t par = cb.first_par;
    std::uint16_t line = cb.first_line;
    for (auto& row : shown) {
        if (par >= cb.par_count)
            break;
        const tx::Paragraph& p = *cb.pars[par].block;
        const std::uint16_t lines = cb.pars[par].lines;
        const unsigned long start = tx::line_start(p, lines, line);
        row.assign(p.text + start, tx::line_end(p, lines, line) - start);
        if (++line >= lines) {
            line = 0;
            ++par;
        }
    }
    return shown;
}

void ScreenView::lines_changed(tx::txcb& cb, std::uint16_t par, std::uint16_t first,
                               std::uint16_t last)
{
    if ((cb.state & tx::TXSTATE_SUSPENDED) != 0)
        return;
    const std::vector<std::string> now = fresh(cb);
    for (long line = first; line <= last; ++line) {
        const long row = row_of(cb, par, static_cast<std::uint16_t>(line));
        if (row >= 0 && row < static_cast<long>(rows.size()))
            rows[static_cast<std::size_t>(row)] = now[static_cast<std::size_t>(row)];
    }
}

void ScreenView::lines_moved(tx::txcb& cb, std::uint16_t par, std::uint16_t line, long delta)
{
    if ((cb.state & tx::TXSTATE_SUSPENDED) != 0)
        return;
    const long from = row_of(cb, par, line);
    EXPECT_GE(from, 0) << "a move must start at or below the top line";
    const std::vector<std::string> old = rows;
    const std::vector<std::string> now = fresh(cb);
    const auto count = static_cast<long>(rows.size());
    for (long r = std::max(from, 0L); r < count; ++r) {
        const long source = r - delta;
        rows[static_cast<std::size_t>(r)] = source >= 0 && source < count
                                                ? old[static_cast<std::size_t>(source)]
                                                : now[static_cast<std::size_t>(r)];
    }
}

void ScreenView::repaint_all(tx::txcb& cb)
{
    if ((cb.state & tx::TXSTATE_SUSPENDED) == 0)
        rows = fresh(cb);
}

void ScreenView::scroll_values_changed(tx::txcb& cb, bool, bool)
{
    long total = 0;
    for (std::uint16_t p = 0; p < cb.par_count; ++p)
        total += cb.pars[p].lines;
    if (total != cb.line_total ||
        tx::zebvi_tm_lines_between(cb, 0, 0, cb.first_par, cb.first_line) != cb.top_number)
        scroll_values_right = false;
}

void ScreenView::suspend(tx::txcb& cb)
{
    ++suspensions;
    cb.state |= tx::TXSTATE_SUSPENDED;
}

void ScreenView::resume(tx::txcb& cb)
{
    cb.state &= static_cast<std::uint16_t>(~tx::TXSTATE_SUSPENDED);
    repaint_all(cb);
}

Model::Model(std::uint16_t attributes, std::uint16_t margin, int row_count) : screen(row_count)
{
    cb.magic = tx::kControlMagic;
    cb.attributes = attributes;
    cb.wrap_margin = margin;
    cb.view = RECT{0, 0, static_cast<short>(row_count * 10), 200};
    cb.line_height = 10;
    cb.average_width = kCharWidth;
    cb.tab_stop = 8;
    cb.measure = &measure;
    cb.text_view = &screen;
    screen.rows = screen.fresh(cb);
}

Model::~Model()
{
    tx::free_text(cb);
}

void Model::add(const std::vector<std::string>& paragraphs)
{
    for (const std::string& p : paragraphs)
        ASSERT_TRUE(tx::add_par(cb, 0xFFFF, p));
}

std::vector<std::string> Model::text() const
{
    std::vector<std::string> pars;
    for (std::uint16_t i = 0; i < cb.par_count; ++i) {
        const tx::Paragraph& p = *cb.pars[i].block;
        pars.emplace_back(p.text, p.length);
        EXPECT_EQ(p.text[p.length], '\0');
    }
    return pars;
}

std::string Model::line(std::uint16_t par, std::uint16_t line) const
{
    const tx::Paragraph& p = *cb.pars[par].block;
    const std::uint16_t lines = cb.pars[par].lines;
    const unsigned long start = tx::line_start(p, lines, line);
    return std::string(p.text + start, tx::line_end(p, lines, line) - start);
}

std::vector<std::uint64_t> Model::starts(std::uint16_t par) const
{
    const tx::Paragraph& p = *cb.pars[par].block;
    return std::vector<std::uint64_t>(p.starts, p.starts + cb.pars[par].lines);
}

void Model::scroll_to(long line_number)
{
    long left = line_number;
    std::uint16_t par = 0;
    while (par + 1 < cb.par_count && left >= cb.pars[par].lines) {
        left -= cb.pars[par].lines;
        ++par;
    }
    cb.first_par = par;
    cb.first_line = static_cast<std::uint16_t>(
        std::min<long>(left, cb.par_count > 0 ? cb.pars[par].lines - 1 : 0));
    cb.top_number = tx::zebvi_tm_lines_between(cb, 0, 0, cb.first_par, cb.first_line);
    screen.rows = screen.fresh(cb);
}

std::vector<std::uint64_t> reference_wrap(const std::string& text, int width, long tab)
{
    std::vector<std::uint64_t> starts{0};
    const std::size_t n = text.size();
    std::size_t s = 0;
    while (s < n) {
        std::size_t g = s;
        std::size_t cursor = s;
        while (true) {
            std::size_t q = cursor;
            while (q < n && !blank(text[q]))
                ++q;
            if (width_of(text, s, q, tab) > width)
                break;
            cursor = q;
            while (cursor < n && blank(text[cursor]))
                ++cursor;
            g = cursor;
            if (g >= n)
                break;
        }
        if (g == s) {
            std::size_t at = s;
            while (true) {
                at += char_bytes(text, at);
                if (at >= n || width_of(text, s, at, tab) > width)
                    break;
            }
            g = at;
        }
        if (g >= n)
            break;
        starts.push_back(g);
        s = g;
    }
    return starts;
}

}  // namespace zeb::test
