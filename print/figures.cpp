// Figures and text on a print window, each one line for the prolog's procedures.
#include "print/figures.h"

#include <cstring>
#include <cwchar>

#include "core/error/report.h"
#include "print/document.h"
#include "xm/app/startup.h"
#include "zeb/str.h"

namespace {

// The most bytes offered to the multibyte conversion for one character.
constexpr long kMaxCharBytes = 16;
constexpr long kCharsPerLine = 50;

struct Ellipse {
    int rx;
    int ry;
    int cx;
    int cy;
};

// Radii and centre of the oval that fills the rectangle. Integer halves drop the odd dot: left 10
// and right 21 give a radius of 5 around 15.
Ellipse ellipse_of(const RECT& r)
{
    return {(r.right - r.left) / 2, (r.bottom - r.top) / 2, (r.left + r.right) / 2,
            (r.top + r.bottom) / 2};
}

// The record when it is live and may write; NULL otherwise, after the fatal message for a
// record that is not live.
zeb::PrintWindow* writer(zeb::PrintWindow* p, MSG_ID id)
{
    zeb::PrintWindow* pw = zeb::live_print_window(p);
    if (pw == nullptr) {
        ZEB_REPORT(nullptr, SEV_FATAL, id);
        return nullptr;
    }
    return zeb::writes(*pw) ? pw : nullptr;
}

// Operands come before the operator, as PostScript wants them. With a page height of 3300, a point
// at v 100 is written with y 3200.
void put_point(zeb::PrintWindow& pw, POINT p, const char* op)
{
    zeb::put(pw, "%d %ld %s\n", p.h, zeb::flip(pw, p.v), op);
}

// Centre and both ray points are flipped to the upward y; the radii are lengths and stay as they
// are.
void put_arc(zeb::PrintWindow& pw, const RECT& r, int start_x, int start_y, int stop_x, int stop_y,
             const char* op)
{
    const Ellipse e = ellipse_of(r);
    zeb::put(pw, "%d %d %d %ld %d %ld %d %ld %s\n", e.rx, e.ry, e.cx, zeb::flip(pw, e.cy), start_x,
             zeb::flip(pw, start_y), stop_x, zeb::flip(pw, stop_y), op);
}

// Needs at least two points, which the callers check. The first point begins the path with "b",
// inner ones add "l" and the last carries the finishing operator: three points of a polygon give
// "b", "l", "dg".
void put_path(zeb::PrintWindow& pw, const POINT* points, int count, const char* last)
{
    put_point(pw, points[0], "b");
    for (int i = 1; i < count - 1; ++i)
        put_point(pw, points[i], "l");
    put_point(pw, points[count - 1], last);
}

}  // namespace

namespace zeb {

void write_escaped_char(FILE* out, const unsigned char* bytes, long size)
{
    // Three octal digits keep a digit that follows in the text from being read as part of the
    // escape: 0xE9 becomes "\351" and a line end "\012".
    if (size == 1 && (bytes[0] >= 0x80 || bytes[0] < 0x20 || bytes[0] == 0x7F)) {
        std::fprintf(out, "\\%.03o", bytes[0]);
        return;
    }
    for (long i = 0; i < size; ++i) {
        // PostScript reads the string byte by byte, so even a byte inside a multibyte character
        // would end the string or start an escape.
        if (bytes[i] == '(' || bytes[i] == ')' || bytes[i] == '\\')
            std::fputc('\\', out);
        std::fputc(bytes[i], out);
    }
}

}  // namespace zeb

namespace {

// The size of the character at the text, 1 for a byte that begins none.
long char_size(const char* text, long left)
{
    if (zeb_mb_aware == FALSE)
        return 1;
    wchar_t wide = 0;
    const int size = linux_mbtowc_patch(
        &wide, text, static_cast<std::size_t>(left < kMaxCharBytes ? left : kMaxCharBytes));
    // A result of zero or less becomes one byte, so the loop in write_escaped_text moves on
    // through malformed text too.
    return size > 0 ? size : 1;
}

}  // namespace

namespace zeb {

void write_escaped_text(FILE* out, const char* text, long count)
{
    // Bytes left, while count and n are characters. This bound ends the loop at the terminator
    // when count is larger than the text.
    long left = static_cast<long>(std::strlen(text));
    const char* p = text;
    for (long n = 0; left > 0 && (count < 0 || n < count); ++n) {
        // PostScript drops a backslash followed by a line end inside a string, so the text stays
        // the same. The break comes before characters 50, 100 and so on, counted from 0, and not
        // at the start.
        if (n > 0 && n % kCharsPerLine == 0)
            std::fputs("\\\n", out);
        const long size = char_size(p, left);
        write_escaped_char(out, reinterpret_cast<const unsigned char*>(p), size);
        p += size;
        left -= size;
    }
}

void zebvi_pr_draw_line(PrintWindow* p, POINT to)
{
    PrintWindow* pw = writer(p, 0x34E690);
    if (pw == nullptr)
        return;
    // Only the end point is written; the line starts where the interpreter's pen stands.
    put_point(*pw, to, "dl");
    pw->current_point = to;
}

void zebvi_pr_draw_aline(PrintWindow* p, POINT to, BOOLEAN arrow_at_start, BOOLEAN arrow_at_end)
{
    PrintWindow* pw = writer(p, 0x34E691);
    if (pw == nullptr)
        return;
    const long size = pw->print_record->arrow_size;
    const long y = flip(*pw, to.v);
    // "l^" takes x, y and the arrow size and puts its arrow at the point it draws to. For an arrow
    // at the start, currentpoint leaves the start on the stack; after "mv" to the end, a bare size
    // completes those operands and the line is drawn backwards. With both arrows the line is drawn
    // forth and then back.
    if (arrow_at_start != 0 && arrow_at_end != 0) {
        put(*pw, "currentpoint\n%d %ld %ld l^\n%d %ld mv %ld l^\n", to.h, y, size, to.h, y, size);
    } else if (arrow_at_start != 0) {
        put(*pw, "currentpoint\n%d %ld mv\n%ld l^\n", to.h, y, size);
    } else if (arrow_at_end != 0) {
        put(*pw, "%d %ld %ld l^\n", to.h, y, size);
    } else {
        put_point(*pw, to, "dl");
    }
    // The start arrow leaves the pen at the line's start.
    if (arrow_at_start != 0)
        put_point(*pw, to, "mv");
    pw->current_point = to;
}

void zebvi_pr_draw_rect(PrintWindow* p, const RECT* r)
{
    PrintWindow* pw = writer(p, 0x34E692);
    if (pw == nullptr || r == nullptr)
        return;
    // Size first, then the lower left corner: output y grows upward, so the bottom edge is the one
    // flipped. Top 100 and bottom 300 on a height of 3300 give height 200 at y 3000.
    put(*pw, "%d %d %d %ld dr\n", r->right - r->left, r->bottom - r->top, r->left,
        flip(*pw, r->bottom));
}

void zebvi_pr_draw_roundrect(PrintWindow* p, const RECT* r, int oval_width, int oval_height)
{
    PrintWindow* pw = writer(p, 0x34E693);
    if (pw == nullptr || r == nullptr)
        return;
    // The prolog procedure takes radii, hence the halves, each placed after the side it belongs
    // to.
    put(*pw, "%d %d %d %d %d %ld drr\n", r->right - r->left, oval_width / 2, r->bottom - r->top,
        oval_height / 2, r->left, flip(*pw, r->bottom));
}

void zebvi_pr_draw_oval(PrintWindow* p, const RECT* r)
{
    PrintWindow* pw = writer(p, 0x34E694);
    if (pw == nullptr || r == nullptr)
        return;
    const Ellipse e = ellipse_of(*r);
    put(*pw, "%d %d %d %ld do\n", e.rx, e.ry, e.cx, flip(*pw, e.cy));
}

void zebvi_pr_draw_pie(PrintWindow* p, const RECT* r, int start_x, int start_y, int stop_x,
                       int stop_y)
{
    PrintWindow* pw = writer(p, 0x34E695);
    if (pw != nullptr && r != nullptr)
        put_arc(*pw, *r, start_x, start_y, stop_x, stop_y, "dp");
}

void zebvi_pr_draw_arc(PrintWindow* p, const RECT* r, int start_x, int start_y, int stop_x,
                       int stop_y)
{
    PrintWindow* pw = writer(p, 0x34E696);
    if (pw != nullptr && r != nullptr)
        put_arc(*pw, *r, start_x, start_y, stop_x, stop_y, "da");
}

void zebvi_pr_draw_polygon(PrintWindow* p, const POINT* points, int count)
{
    PrintWindow* pw = writer(p, 0x34E697);
    // Fewer than three points enclose no area, and put_path could not cope with none.
    if (pw != nullptr && points != nullptr && count > 2)
        put_path(*pw, points, count, "dg");
}

void zebvi_pr_draw_polyline(PrintWindow* p, const POINT* points, int count)
{
    PrintWindow* pw = writer(p, 0x34E698);
    if (pw != nullptr && points != nullptr && count > 1)
        put_path(*pw, points, count, "dl");
}

void zebvi_pr_draw_text(PrintWindow* p, int x, int y, const char* text, long length)
{
    PrintWindow* pw = writer(p, 0x34E699);
    if (pw == nullptr || text == nullptr)
        return;
    std::fputc('(', pw->file);
    // The text goes straight to the file, not through put, so percent signs in it are not taken
    // for formats. The parentheses around it are written here, which is why those inside are
    // escaped.
    write_escaped_text(pw->file, text, length);
    put(*pw, ") %d %ld dt\n", x, flip(*pw, y));
}

}  // namespace zeb
