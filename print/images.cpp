// Images and icons on a print window: a header line for the prolog and hexadecimal rows.
#include "print/images.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "print/document.h"
#include "zeb/image.h"

namespace {

// Turns images and X bitmaps into text a PostScript prolog can read: one header line with sizes,
// position and operator name, then the pixels as hexadecimal digits. The dispatcher picks a mono,
// grey or colour routine by the print record's image mode. These three share image_writer, which
// checks the window and image and cuts the source to the image. The header must come first and
// describe exactly the pixels that follow, so the loops run over the same cut rectangle that the
// header was made from. Bitmaps take a shorter path without cutting.
constexpr int kBytesPerLine = 39;
// Line lengths are counted in pixels here: 78 greys make 156 digits, 12 colours make 72. The mono
// limit above counts bytes, so 39 bytes are 78 digits or 312 pixels.
constexpr int kGreysPerLine = 78;
constexpr int kColoursPerLine = 12;

// Weighs the three colour bytes by 30, 59 and 11, which sum to 100, so the result runs from 0 to
// 25500. It stays a hundredfold to avoid rounding; callers either divide by 100 or scale their
// threshold up.
long luminance(COLOR c)
{
    return 30L * static_cast<long>((c >> 16) & 0xFF) + 59L * static_cast<long>((c >> 8) & 0xFF) +
           11L * static_cast<long>(c & 0xFF);
}

// Packs one row's bits from the high end, a line feed after every 39 bytes and at its end.
class BitRow {
public:
    // Borrows the file and never closes it.
    explicit BitRow(FILE* out) : out_(out) {}
    void add(bool bit)
    {
        byte_ = static_cast<unsigned>((byte_ << 1) | (bit ? 1U : 0U));
        if (++bits_ == 8)
            flush_byte();
    }
    // Must be called after each row: a part-filled byte is shifted up so that its pixels sit at
    // the high end, with zero bits behind them. Three pixels 1, 0, 1 leave 5 in byte_, which
    // becomes A0. The byte count restarts, so rows break independently of one another.
    void end()
    {
        if (bits_ > 0) {
            byte_ <<= 8 - bits_;
            flush_byte();
        }
        std::fputc('\n', out_);
        bytes_ = 0;
    }

private:
    void flush_byte()
    {
        std::fprintf(out_, "%.2X", byte_ & 0xFF);
        byte_ = 0;
        bits_ = 0;
        if (++bytes_ % kBytesPerLine == 0)
            std::fputc('\n', out_);
    }
    FILE* out_;
    unsigned byte_ = 0;
    int bits_ = 0;
    int bytes_ = 0;
};

// Writes source width and height, destination width and height, then the destination's left and
// flipped bottom edge, then the operator. The bottom edge is the one passed through flip because
// PostScript's y axis runs upwards.
void put_header(zeb::PrintWindow& pw, const RECT& destination, const RECT& source, const char* op)
{
    zeb::put(pw, "%d %d %d %d %d %ld %s\n", source.right - source.left, source.bottom - source.top,
             destination.right - destination.left, destination.bottom - destination.top,
             destination.left, zeb::flip(pw, destination.bottom), op);
}

// The record that may draw the image, with the part to draw; NULL when nothing is drawn.
zeb::PrintWindow* image_writer(zeb::PrintWindow* p, MSG_ID id, IMAGE image, const RECT* destination,
                               const RECT* source, RECT& to, RECT& from)
{
    // The id differs for each drawing routine, so a report tells which of them was given a dead
    // window. The other refusals below are silent.
    zeb::PrintWindow* pw = zeb::live_print_window(p);
    if (pw == nullptr) {
        ZEB_REPORT(nullptr, SEV_FATAL, id);
        return nullptr;
    }
    if (!zeb::writes(*pw) || zebv_image_is_valid(image) == 0 || destination == nullptr ||
        source == nullptr)
        return nullptr;
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    // Works on copies, as the caller's rectangles are const and fitting changes both.
    to = *destination;
    from = *source;
    return zeb::fit_image_part(width, height, to, from) ? pw : nullptr;
}

// One edge pair of the source cut to [0, limit), the destination's following in proportion.
bool fit_span(long limit, short& source_low, short& source_high, short& low, short& high)
{
    // Swapping both pairs keeps each source edge with its destination edge, so a mirrored picture
    // stays mirrored through a destination that may now run backwards.
    if (source_low > source_high) {
        std::swap(source_low, source_high);
        std::swap(low, high);
    }
    // Taken in 64 bits because the products below can pass 32 bits when both spans are near the
    // range of a short.
    const std::int64_t span = source_high - source_low;
    if (span <= 0)
        return false;
    const std::int64_t reach = high - low;
    // Source -10 to 90 with limit 50 and destination 0 to 200: 10 is cut below and 40 above out of
    // 100, so the source becomes 0 to 50 and the destination 20 to 120. Reach may be negative for
    // a mirrored destination, and the sums still hold.
    const std::int64_t cut_low = std::max<std::int64_t>(0, -source_low);
    const std::int64_t cut_high = std::max<std::int64_t>(0, source_high - limit);
    // Catches a source that lies wholly outside the image, such as 60 to 70 with limit 50, where
    // the cut of 20 exceeds the span of 10.
    if (cut_low + cut_high >= span)
        return false;
    low = static_cast<short>(low + reach * cut_low / span);
    high = static_cast<short>(high - reach * cut_high / span);
    source_low = static_cast<short>(source_low + cut_low);
    source_high = static_cast<short>(source_high - cut_high);
    return true;
}

}  // namespace

namespace zeb {

// Doubles the matrix four times, from 1 to 16 cells a side. Each round multiplies the old values
// by 4 and adds 0, 2, 3 or 1 by quadrant, so the first round gives rows 0 2 and 3 1. Old values
// are distinct, so each number from 0 to 255 ends up in exactly one cell.
DitherMatrix dither_16()
{
    DitherMatrix m{};
    for (int n = 1; n < 16; n *= 2) {
        DitherMatrix next{};
        for (int y = 0; y < 2 * n; ++y) {
            for (int x = 0; x < 2 * n; ++x) {
                const int quarter_x = x / n;
                const int quarter_y = y / n;
                next[y][x] = static_cast<unsigned short>(4 * m[y % n][x % n] +
                                                         2 * (quarter_x ^ quarter_y) + quarter_y);
            }
        }
        // Copied only after the round is complete, since the loops still read the smaller matrix
        // while filling the larger.
        m = next;
    }
    return m;
}

bool fit_image_part(short image_width, short image_height, RECT& destination, RECT& source)
{
    // On false the horizontal edges may already have been changed, so callers must not use the
    // rectangles then.
    return fit_span(image_width, source.left, source.right, destination.left, destination.right) &&
           fit_span(image_height, source.top, source.bottom, destination.top, destination.bottom);
}

void zebvi_pr_draw_image(PrintWindow* pw, IMAGE image, const RECT* destination, const RECT* source)
{
    // Looked up only to read the image mode; the chosen routine gets the original pointer and
    // checks it again. Modes other than 1 and 2 print in mono.
    PrintWindow* checked = live_print_window(pw);
    ZEB_REQUIRE(checked != nullptr, 0x34E69A);
    switch (checked->print_record->image_mode) {
        case 1:
            return zebvi_pr_draw_grayimage(pw, image, destination, source);
        case 2:
            return zebvi_pr_draw_colorimage(pw, image, destination, source);
        default:
            return zebvi_pr_draw_monoimage(pw, image, destination, source);
    }
}

void zebvi_pr_draw_monoimage(PrintWindow* p, IMAGE image, const RECT* destination,
                             const RECT* source)
{
    RECT to{};
    RECT from{};
    PrintWindow* pw = image_writer(p, 0x34E69B, image, destination, source, to, from);
    if (pw == nullptr)
        return;
    const DitherMatrix dither = dither_16();
    put_header(*pw, to, from, "bm");
    BitRow row(pw->file);
    for (short y = from.top; y < from.bottom; ++y) {
        for (short x = from.left; x < from.right; ++x) {
            // Thresholds are scaled by 100 to match luminance. A grey of 128 gives 12800 and beats
            // the 128 thresholds 0 to 127, setting half the bits; black beats none. The matrix is
            // indexed by image coordinates, which are not negative after fitting, so the pattern
            // does not shift when the source is cut.
            const long threshold = dither[y % 16][x % 16] * 100L;
            row.add(threshold < luminance(zebv_image_get_pixel(image, x, y)));
        }
        row.end();
    }
}

void zebvi_pr_draw_grayimage(PrintWindow* p, IMAGE image, const RECT* destination,
                             const RECT* source)
{
    RECT to{};
    RECT from{};
    PrintWindow* pw = image_writer(p, 0x34E69D, image, destination, source, to, from);
    if (pw == nullptr)
        return;
    put_header(*pw, to, from, "gbm");
    for (short y = from.top; y < from.bottom; ++y) {
        for (short x = from.left; x < from.right; ++x) {
            // Dividing by 100 brings the value back to 0 to 255, so a pixel is exactly two digits
            // and a row needs no padding.
            std::fprintf(
                pw->file, "%.2lX",
                static_cast<unsigned long>(luminance(zebv_image_get_pixel(image, x, y)) / 100));
            // Counted from the cut's left edge, not from the image's, so the breaks fall alike
            // wherever the part begins.
            if ((x - from.left + 1) % kGreysPerLine == 0)
                std::fputc('\n', pw->file);
        }
    }
}

void zebvi_pr_draw_colorimage(PrintWindow* p, IMAGE image, const RECT* destination,
                              const RECT* source)
{
    RECT to{};
    RECT from{};
    PrintWindow* pw = image_writer(p, 0x34E69E, image, destination, source, to, from);
    if (pw == nullptr)
        return;
    put_header(*pw, to, from, "cbm");
    for (short y = from.top; y < from.bottom; ++y) {
        for (short x = from.left; x < from.right; ++x) {
            const COLOR c = zebv_image_get_pixel(image, x, y);
            // High byte first, the same order in which luminance weighs red, green and blue.
            std::fprintf(pw->file, "%.2X%.2X%.2X", static_cast<unsigned>((c >> 16) & 0xFF),
                         static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>(c & 0xFF));
            if ((x - from.left + 1) % kColoursPerLine == 0)
                std::fputc('\n', pw->file);
        }
    }
}

void zebvi_pr_draw_bitmap(PrintWindow* p, _XImage* bitmap, const RECT* rect)
{
    PrintWindow* pw = live_print_window(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E69F);
    if (!writes(*pw) || bitmap == nullptr || rect == nullptr || bitmap->width <= 0 ||
        bitmap->height <= 0)
        return;
    // The source is the whole bitmap, height given before width. Nothing is cut, so the rectangle
    // alone decides position and scale.
    const RECT source{0, 0, static_cast<short>(bitmap->height), static_cast<short>(bitmap->width)};
    put_header(*pw, *rect, source, "bm");
    BitRow row(pw->file);
    for (int y = 0; y < bitmap->height; ++y) {
        for (int x = 0; x < bitmap->width; ++x)
            row.add(XGetPixel(bitmap, x, y) != 0);
        row.end();
    }
}

}  // namespace zeb
