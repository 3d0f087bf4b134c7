// The transfer engine. Every pair of layouts runs through one walk over rows and columns: a
// reader of the source layout and a writer of the destination layout are chosen once per
// transfer, with the conversion between what the one gives and the other takes.
#include "core/image/transfer.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/error/report.h"
#include "core/image/image.h"
#include "core/memory/allocator.h"
#include "core/palette/color_match.h"
#include "zeb/errmsg.h"

namespace {

constexpr MSG_ID kBadValue = 0x01250001;
constexpr MSG_ID kInternalImageError = 0x01570005;

// The walk's fixed point: an increment of kOne advances the shorter side at every step.
constexpr unsigned kOne = 32768;
// Conversions into an indexed layout build an inverse table above this many pixels.
constexpr long kInverseTablePixels = 48;

constexpr bool kBigEndian = std::endian::native == std::endian::big;

using Rgb = std::uint32_t;  // 0xRRGGBB

// One axis of a transfer: both sides' start, step and length, and how the shorter side follows
// the longer one.
struct Axis {
    int src_start;
    int src_step;
    int src_length;
    int dst_start;
    int dst_step;
    int dst_length;
    bool scaling;
    bool reducing;
    unsigned increment;

    bool empty() const { return src_length == 0 || dst_length == 0; }
};

// A backwards rectangle covers the positions from its first edge - 1 down to its second edge.
Axis set_up_axis(int src_from, int src_to, int dst_from, int dst_to)
{
    Axis axis{};
    axis.src_step = src_to - src_from >= 1 ? 1 : -1;
    axis.src_length = std::abs(src_to - src_from);
    axis.src_start = axis.src_step > 0 ? src_from : src_from - 1;
    axis.dst_step = dst_to - dst_from >= 1 ? 1 : -1;
    axis.dst_length = std::abs(dst_to - dst_from);
    axis.dst_start = axis.dst_step > 0 ? dst_from : dst_from - 1;
    axis.scaling = axis.src_length != axis.dst_length;
    axis.reducing = axis.src_length >= axis.dst_length;
    if (!axis.empty()) {
        const long shorter = std::min(axis.src_length, axis.dst_length);
        const long longer = std::max(axis.src_length, axis.dst_length);
        axis.increment = static_cast<unsigned>(shorter * kOne / longer);
    }
    return axis;
}

// Visits the pairs of positions that the walk makes along an axis. The longer side advances
// at every step and the shorter one whenever the accumulator overflows. In a reduction the
// truncated increment can fall short of the destination's last positions; they take the last
// source position, so that nothing is left unwritten.
template <typename Visit>
void walk(const Axis& axis, Visit&& visit)
{
    const int steps = std::max(axis.src_length, axis.dst_length);
    int src = axis.src_start;
    int dst = axis.dst_start;
    unsigned sum = 0;
    for (int i = 0;; ++i) {
        visit(src, dst);
        if (i + 1 == steps)
            break;
        if (!axis.scaling) {
            src += axis.src_step;
            dst += axis.dst_step;
            continue;
        }
        sum += axis.increment;
        const bool overflow = sum >= kOne;
        if (overflow)
            sum -= kOne;
        if (axis.reducing) {
            src += axis.src_step;
            dst += overflow ? axis.dst_step : 0;
        } else {
            dst += axis.dst_step;
            src += overflow ? axis.src_step : 0;
        }
    }
    if (!axis.reducing)
        return;
    for (int reached = (dst - axis.dst_start) * axis.dst_step + 1; reached < axis.dst_length;
         ++reached)
        visit(src, axis.dst_start + reached * axis.dst_step);
}

bool within(int value, int low, int high)
{
    return value >= low && value < high;
}

// Readers and writers address a pixel by its column within the buffer. A reader's value is an
// index (indexed layouts) or an Rgb; a writer takes one or the other.

struct IndcolAccess {
    int bits;
    unsigned mask;
    bool first_high;  // a byte's first pixel sits in its most significant bits

    explicit IndcolAccess(const imformat& f)
        : bits(f.bits_per_pixel),
          mask((1U << f.bits_per_pixel) - 1),
          first_high(f.indcol.pixel_order == 0)
    {
    }
    int shift(int bit) const { return first_high ? 8 - bits - (bit & 7) : (bit & 7); }
};

struct IndcolReader : IndcolAccess {
    static constexpr bool kIndex = true;
    using IndcolAccess::IndcolAccess;
    unsigned get(const unsigned char* row, int column) const
    {
        if (bits == 8)
            return row[column];
        const int bit = column * bits;
        return (static_cast<unsigned>(row[bit >> 3]) >> shift(bit)) & mask;
    }
};

struct IndcolWriter : IndcolAccess {
    static constexpr bool kIndex = true;
    using IndcolAccess::IndcolAccess;
    void put(unsigned char* row, int column, unsigned index) const
    {
        if (bits == 8) {
            row[column] = static_cast<unsigned char>(index);
            return;
        }
        const int bit = column * bits;
        const int at = shift(bit);
        unsigned char& byte = row[bit >> 3];
        byte = static_cast<unsigned char>((byte & ~(mask << at)) | ((index & mask) << at));
    }
};

struct MaskedAccess {
    bool eight;
    bool swap;  // 16-bit values are stored most significant byte first

    explicit MaskedAccess(const imformat& f)
        : eight(f.bits_per_pixel == 8), swap((f.masked.byte_order == 1) == kBigEndian)
    {
    }
    unsigned load(const unsigned char* row, int column) const
    {
        if (eight)
            return row[column];
        const unsigned char* p = row + 2 * column;
        if (swap)
            return static_cast<unsigned>(p[0]) << 8 | p[1];
        std::uint16_t value = 0;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    void store(unsigned char* row, int column, unsigned value) const
    {
        if (eight) {
            row[column] = static_cast<unsigned char>(value);
            return;
        }
        unsigned char* p = row + 2 * column;
        if (swap) {
            p[0] = static_cast<unsigned char>(value >> 8);
            p[1] = static_cast<unsigned char>(value);
            return;
        }
        const auto word = static_cast<std::uint16_t>(value);
        std::memcpy(p, &word, sizeof word);
    }
};

struct MaskedReader : MaskedAccess {
    static constexpr bool kIndex = false;
    int red_shift, green_shift, blue_shift;
    unsigned red_mask, green_mask, blue_mask;
    const unsigned char* red;
    const unsigned char* green;
    const unsigned char* blue;

    explicit MaskedReader(const imformat& f)
        : MaskedAccess(f),
          red_shift(f.masked.red_shift),
          green_shift(f.masked.green_shift),
          blue_shift(f.masked.blue_shift),
          red_mask((1U << f.masked.red_width) - 1),
          green_mask((1U << f.masked.green_width) - 1),
          blue_mask((1U << f.masked.blue_width) - 1),
          red(f.masked.red_read),
          green(f.masked.green_read),
          blue(f.masked.blue_read)
    {
    }
    Rgb get(const unsigned char* row, int column) const
    {
        const unsigned value = load(row, column);
        return static_cast<Rgb>(red[(value >> red_shift) & red_mask]) << 16 |
               static_cast<Rgb>(green[(value >> green_shift) & green_mask]) << 8 |
               blue[(value >> blue_shift) & blue_mask];
    }
};

struct MaskedWriter : MaskedAccess {
    static constexpr bool kIndex = false;
    const unsigned short* red;
    const unsigned short* green;
    const unsigned short* blue;

    explicit MaskedWriter(const imformat& f)
        : MaskedAccess(f),
          red(f.masked.red_write),
          green(f.masked.green_write),
          blue(f.masked.blue_write)
    {
    }
    void put(unsigned char* row, int column, Rgb c) const
    {
        store(row, column, red[(c >> 16) & 0xFF] | green[(c >> 8) & 0xFF] | blue[c & 0xFF]);
    }
};

// Identical masked layouts copy the stored values as they are.
struct MaskedCopier : MaskedAccess {
    static constexpr bool kIndex = false;
    using MaskedAccess::MaskedAccess;
    unsigned get(const unsigned char* row, int column) const { return load(row, column); }
    void put(unsigned char* row, int column, unsigned value) const { store(row, column, value); }
};

struct ComponentAccess {
    int bytes;
    int red_at, green_at, blue_at;

    explicit ComponentAccess(const imformat& f)
        : bytes(f.bits_per_pixel / 8),
          red_at(f.dircom.red_offset),
          green_at(f.dircom.green_offset),
          blue_at(f.dircom.blue_offset)
    {
    }
};

struct DircomReader : ComponentAccess {
    static constexpr bool kIndex = false;
    using ComponentAccess::ComponentAccess;
    Rgb get(const unsigned char* row, int column) const
    {
        const unsigned char* p = row + column * bytes;
        return static_cast<Rgb>(p[red_at]) << 16 | static_cast<Rgb>(p[green_at]) << 8 | p[blue_at];
    }
};

struct DircomWriter : ComponentAccess {
    static constexpr bool kIndex = false;
    using ComponentAccess::ComponentAccess;
    void put(unsigned char* row, int column, Rgb c) const
    {
        unsigned char* p = row + column * bytes;
        p[red_at] = static_cast<unsigned char>(c >> 16);
        p[green_at] = static_cast<unsigned char>(c >> 8);
        p[blue_at] = static_cast<unsigned char>(c);
    }
};

// The two component layouts that almost every transfer meets, a COLOR word of a direct image
// and a 32-bit pixel of a 24-bit screen, both with red, green and blue in their three low
// bytes: a whole word moves at once, and the fourth byte of a 32-bit pixel, which X ignores,
// becomes 0.
constexpr bool low_bytes_rgb(const imformat& f)
{
    const int red = kBigEndian ? f.bits_per_pixel / 8 - 3 : 2;
    const int blue = kBigEndian ? f.bits_per_pixel / 8 - 1 : 0;
    return (f.layout == IMFORMAT_DIRCOM) && f.dircom.red_offset == red &&
           f.dircom.green_offset == (red + blue) / 2 && f.dircom.blue_offset == blue;
}

struct ColorWordReader {
    static constexpr bool kIndex = false;
    static Rgb get(const unsigned char* row, int column)
    {
        COLOR word = 0;
        std::memcpy(&word, row + column * sizeof word, sizeof word);
        return static_cast<Rgb>(word & 0xFFFFFF);
    }
};

struct PixelWordWriter {
    static constexpr bool kIndex = false;
    static void put(unsigned char* row, int column, Rgb c)
    {
        std::memcpy(row + column * sizeof c, &c, sizeof c);
    }
};

struct IndcomReader : ComponentAccess {
    static constexpr bool kIndex = false;
    const unsigned char* red;
    const unsigned char* green;
    const unsigned char* blue;

    explicit IndcomReader(const imformat& f)
        : ComponentAccess(f),
          red(f.indcom.red_read),
          green(f.indcom.green_read),
          blue(f.indcom.blue_read)
    {
    }
    Rgb get(const unsigned char* row, int column) const
    {
        const unsigned char* p = row + column * bytes;
        return static_cast<Rgb>(red[p[red_at]]) << 16 | static_cast<Rgb>(green[p[green_at]]) << 8 |
               blue[p[blue_at]];
    }
};

struct IndcomWriter : ComponentAccess {
    static constexpr bool kIndex = false;
    const unsigned short* red;
    const unsigned short* green;
    const unsigned short* blue;

    explicit IndcomWriter(const imformat& f)
        : ComponentAccess(f),
          red(f.indcom.red_write),
          green(f.indcom.green_write),
          blue(f.indcom.blue_write)
    {
    }
    void put(unsigned char* row, int column, Rgb c) const
    {
        unsigned char* p = row + column * bytes;
        p[red_at] = static_cast<unsigned char>(red[(c >> 16) & 0xFF]);
        p[green_at] = static_cast<unsigned char>(green[(c >> 8) & 0xFF]);
        p[blue_at] = static_cast<unsigned char>(blue[c & 0xFF]);
    }
};

// Conversions from what a reader gives to what a writer takes.

struct Unchanged {
    template <typename Value>
    Value operator()(Value value) const
    {
        return value;
    }
};

struct IndexToIndex {
    unsigned char map[256];
    unsigned operator()(unsigned index) const { return map[index & 0xFF]; }
};

struct IndexToRgb {
    Rgb colors[256];
    Rgb operator()(unsigned index) const { return colors[index & 0xFF]; }
};

// The nearest colour of the destination's table, through the inverse table when there is one,
// remembering the last answer for runs of one colour.
class RgbToIndex {
public:
    RgbToIndex(const imformat& destination, bool inverse_table)
        : clut_(destination.indcol.clut),
          count_(destination.indcol.ncolors),
          itable_(inverse_table ? zeb::zebvi_compute_color_itable(clut_, count_) : nullptr)
    {
    }
    ~RgbToIndex()
    {
        if (itable_ != nullptr)
            zeb::zebvi_free_color_itable(itable_);
    }
    RgbToIndex(const RgbToIndex&) = delete;
    RgbToIndex& operator=(const RgbToIndex&) = delete;

    unsigned operator()(Rgb c)
    {
        if (c != last_) {
            last_ = c;
            answer_ = static_cast<unsigned>(itable_ != nullptr
                                                ? zeb::zebvi_color_to_pix8_itable(c, itable_)
                                                : zeb::zebvi_color_to_pix8(c, clut_, count_));
        }
        return answer_;
    }

private:
    const COLOR* clut_;
    int count_;
    zeb::ColorItable* itable_;
    Rgb last_ = 0xFFFFFFFFU;  // no 24-bit colour
    unsigned answer_ = 0;
};

// Column positions of the inside steps of a row. Unscaled columns advance by one on both sides
// and need no tables.
struct LinearColumns {
    int count;
    int src_first;
    int src_step;
    int dst_first;
    int dst_step;

    int src(int i) const { return src_first + i * src_step; }
    int dst(int i) const { return dst_first + i * dst_step; }
};

struct TableColumns {
    const zeb::Vector<int>* src_columns;
    const zeb::Vector<int>* dst_columns;
    int count;

    int src(int i) const { return (*src_columns)[static_cast<std::size_t>(i)]; }
    int dst(int i) const { return (*dst_columns)[static_cast<std::size_t>(i)]; }
};

// One side of the transfer under way.
struct Side {
    const imformat& format;
    const RECT& extent;

    unsigned char* row(int position) const
    {
        return format.get_scanline(&format, position - extent.top);
    }
};

struct Transfer {
    Side dst;
    Side src;
    const RECT& clip;
    Axis rows;
    Axis columns;

    bool row_inside(int src_row, int dst_row) const
    {
        return within(src_row, src.extent.top, src.extent.bottom) &&
               within(dst_row, dst.extent.top, dst.extent.bottom) &&
               within(dst_row, clip.top, clip.bottom);
    }
    bool column_inside(int src_column, int dst_column) const
    {
        return within(src_column, src.extent.left, src.extent.right) &&
               within(dst_column, std::max(dst.extent.left, clip.left),
                      std::min(dst.extent.right, clip.right));
    }
};

// The walk itself. Each destination row takes the first source row that maps onto it; within
// a row, when several source columns share a destination column the last of them wins.
template <typename Reader, typename Writer, typename Convert, typename Columns>
void walk_rows(const Transfer& t, const Reader& reader, const Writer& writer, Convert& convert,
               const Columns& columns)
{
    int last_row = INT_MIN;
    walk(t.rows, [&](int src_row, int dst_row) {
        if (dst_row == last_row || !t.row_inside(src_row, dst_row))
            return;
        last_row = dst_row;
        const unsigned char* from = t.src.row(src_row);
        unsigned char* to = t.dst.row(dst_row);
        if constexpr (std::is_same_v<Columns, LinearColumns>) {
            // Rows that run forwards on both sides, the common case, make a loop that the
            // compiler can widen.
            if (columns.src_step == 1 && columns.dst_step == 1) {
                const int src_first = columns.src_first;
                const int dst_first = columns.dst_first;
                const int count = columns.count;
                for (int i = 0; i < count; ++i)
                    writer.put(to, dst_first + i, convert(reader.get(from, src_first + i)));
                return;
            }
        }
        for (int i = 0; i < columns.count; ++i)
            writer.put(to, columns.dst(i), convert(reader.get(from, columns.src(i))));
    });
}

template <typename Reader, typename Writer, typename Convert>
void walk_columns(const Transfer& t, const Reader& reader, const Writer& writer, Convert& convert)
{
    const int src_left = t.src.extent.left;
    const int dst_left = t.dst.extent.left;
    if (!t.columns.scaling) {
        LinearColumns linear{0, 0, t.columns.src_step, 0, t.columns.dst_step};
        walk(t.columns, [&](int src_column, int dst_column) {
            if (!t.column_inside(src_column, dst_column))
                return;
            if (linear.count++ == 0) {
                linear.src_first = src_column - src_left;
                linear.dst_first = dst_column - dst_left;
            }
        });
        walk_rows(t, reader, writer, convert, linear);
        return;
    }
    zeb::Vector<int> src_columns;
    zeb::Vector<int> dst_columns;
    const bool built = zeb::try_grow([&] {
        const auto steps =
            static_cast<std::size_t>(std::max(t.columns.src_length, t.columns.dst_length));
        src_columns.reserve(steps + 1);
        dst_columns.reserve(steps + 1);
        walk(t.columns, [&](int src_column, int dst_column) {
            if (!t.column_inside(src_column, dst_column))
                return;
            src_columns.push_back(src_column - src_left);
            dst_columns.push_back(dst_column - dst_left);
        });
    });
    if (!built)
        return;
    const TableColumns table{&src_columns, &dst_columns, static_cast<int>(src_columns.size())};
    walk_rows(t, reader, writer, convert, table);
}

template <typename Reader, typename Writer>
void convert_and_walk(const Transfer& t, const Reader& reader, const Writer& writer)
{
    const imformat& from = t.src.format;
    const imformat& to = t.dst.format;
    if constexpr (Reader::kIndex && Writer::kIndex) {
        IndexToIndex convert{};
        zeb::zebvi_map_clut(from.indcol.clut, from.indcol.ncolors, to.indcol.clut,
                            to.indcol.ncolors, convert.map);
        walk_columns(t, reader, writer, convert);
    } else if constexpr (Reader::kIndex) {
        IndexToRgb convert{};
        const int count = std::clamp(from.indcol.ncolors, 0, 256);
        for (int i = 0; i < count; ++i)
            convert.colors[i] = static_cast<Rgb>(from.indcol.clut[i] & 0xFFFFFF);
        walk_columns(t, reader, writer, convert);
    } else if constexpr (Writer::kIndex) {
        const long width = std::max(t.columns.src_length, t.columns.dst_length);
        RgbToIndex convert(to, width * t.rows.dst_length > kInverseTablePixels);
        walk_columns(t, reader, writer, convert);
    } else {
        Unchanged convert;
        walk_columns(t, reader, writer, convert);
    }
}

template <typename Reader>
void with_writer(const Transfer& t, const Reader& reader)
{
    const imformat& to = t.dst.format;
    switch (to.layout) {
        case IMFORMAT_INDCOL:
            return convert_and_walk(t, reader, IndcolWriter(to));
        case IMFORMAT_MASKED:
            return convert_and_walk(t, reader, MaskedWriter(to));
        case IMFORMAT_DIRCOM:
            if (to.bits_per_pixel == 32 && low_bytes_rgb(to))
                return convert_and_walk(t, reader, PixelWordWriter{});
            return convert_and_walk(t, reader, DircomWriter(to));
        default:
            return convert_and_walk(t, reader, IndcomWriter(to));
    }
}

void with_reader(const Transfer& t)
{
    const imformat& from = t.src.format;
    switch (from.layout) {
        case IMFORMAT_INDCOL:
            return with_writer(t, IndcolReader(from));
        case IMFORMAT_MASKED:
            return with_writer(t, MaskedReader(from));
        case IMFORMAT_DIRCOM:
            if (from.bits_per_pixel == 64 && low_bytes_rgb(from))
                return with_writer(t, ColorWordReader{});
            return with_writer(t, DircomReader(from));
        default:
            return with_writer(t, IndcomReader(from));
    }
}

bool same_table(const unsigned short* a, const unsigned short* b)
{
    return a == b || (a != nullptr && b != nullptr && std::memcmp(a, b, 256 * sizeof *a) == 0);
}

// Two masked layouts that store every colour alike.
bool identical_masked(const imformat& a, const imformat& b)
{
    return a.layout == IMFORMAT_MASKED && b.layout == IMFORMAT_MASKED &&
           a.bits_per_pixel == b.bits_per_pixel && a.masked.byte_order == b.masked.byte_order &&
           a.masked.red_width == b.masked.red_width &&
           a.masked.green_width == b.masked.green_width &&
           a.masked.blue_width == b.masked.blue_width &&
           same_table(a.masked.red_write, b.masked.red_write) &&
           same_table(a.masked.green_write, b.masked.green_write) &&
           same_table(a.masked.blue_write, b.masked.blue_write);
}

bool supported(const imformat& f)
{
    switch (f.layout) {
        case IMFORMAT_INDCOL:
            return f.bits_per_pixel == 1 || f.bits_per_pixel == 2 || f.bits_per_pixel == 4 ||
                   f.bits_per_pixel == 8;
        case IMFORMAT_MASKED:
            return f.bits_per_pixel == 8 || f.bits_per_pixel == 16;
        case IMFORMAT_DIRCOM:
        case IMFORMAT_INDCOM:
            return f.bits_per_pixel == 24 || f.bits_per_pixel == 32 || f.bits_per_pixel == 64;
        default:
            return false;
    }
}

unsigned char* scanline_of_image(const imformat* format, int row)
{
    return zebv_image_get_scanline(static_cast<IMAGE>(format->source), static_cast<short>(row));
}

// Where the byte holding bits [8 * byte, 8 * byte + 8) of a COLOR word lies in memory.
constexpr int color_byte(int byte)
{
    return kBigEndian ? static_cast<int>(sizeof(COLOR)) - 1 - byte : byte;
}

// Clips [start, end) to [low, high), moving [other_start, other_end) in proportion.
bool clip_extent(short& start, short& end, short low, short high, short& other_start,
                 short& other_end)
{
    const bool backwards = start > end;
    if (backwards) {
        std::swap(start, end);
        std::swap(other_start, other_end);
    }
    const long f = end - start;
    const long g = other_end - other_start;
    bool kept = f != 0 && g != 0 && low < end && high > start;
    if (kept) {
        const long half = g > 0 ? f / 2 : -(f / 2);
        if (const long a = low - start; a > 0) {
            other_start = static_cast<short>(other_start + (a * g + half) / f);
            start = low;
        }
        if (const long d = end - high; d > 0) {
            other_end = static_cast<short>(other_end - (d * g + half) / f);
            end = high;
        }
        kept = start != end && (g > 0 ? other_start < other_end : other_start > other_end);
    }
    if (backwards) {
        std::swap(start, end);
        std::swap(other_start, other_end);
    }
    return kept;
}

}  // namespace

extern "C" {

void zebvi_transfer_image_buf(const RECT* destination_rect, const RECT* destination_clip,
                              const RECT* destination_extent, const imformat* destination,
                              const RECT* source_rect, const RECT* source_extent,
                              const imformat* source)
{
    if (!supported(*source) || !supported(*destination)) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalImageError);
        return;
    }
    const Transfer t{
        {*destination, *destination_extent},
        {*source, *source_extent},
        *destination_clip,
        set_up_axis(source_rect->top, source_rect->bottom, destination_rect->top,
                    destination_rect->bottom),
        set_up_axis(source_rect->left, source_rect->right, destination_rect->left,
                    destination_rect->right),
    };
    if (t.rows.empty() || t.columns.empty())
        return;
    if (identical_masked(*source, *destination))
        return convert_and_walk(t, MaskedCopier(*source), MaskedCopier(*destination));
    with_reader(t);
}

void zebvi_zebimage_to_imformat(imformat* format, IMAGE image)
{
    *format = imformat{};
    const zeb::ImageRecord* record = zeb::image_record(image);
    switch (record->format) {
        case IMAGE_FORMAT_INDEXED:
        case IMAGE_FORMAT_MONO:
            format->layout = IMFORMAT_INDCOL;
            format->bits_per_pixel = record->format == IMAGE_FORMAT_INDEXED ? 8 : 1;
            format->indcol.ncolors = record->ncolors;
            format->indcol.clut = record->clut;
            break;
        case IMAGE_FORMAT_DIRECT:
            format->layout = IMFORMAT_DIRCOM;
            format->bits_per_pixel = 64;
            format->dircom.red_offset = color_byte(2);
            format->dircom.blue_offset = color_byte(0);
            format->dircom.green_offset = color_byte(1);
            break;
        default:
            ZEB_REPORT(nullptr, SEV_FATAL, kBadValue);
            return;
    }
    format->width = record->width;
    format->height = record->height;
    format->source = image;
    format->get_scanline = scanline_of_image;
}

void zebvi_image_to_ibformat(IMAGE image, RECT* rect, RECT* other, imformat* format, RECT* extent)
{
    if (other->bottom < other->top) {
        std::swap(other->top, other->bottom);
        std::swap(rect->top, rect->bottom);
    }
    if (other->right < other->left) {
        std::swap(other->left, other->right);
        std::swap(rect->left, rect->right);
    }
    zebvi_zebimage_to_imformat(format, image);
    *extent = RECT{0, 0, format->height, format->width};
}

BOOLEAN zebvi_clip_transfer_rects(RECT* first, RECT* second, const RECT* first_clip,
                                  const RECT* second_clip)
{
    const bool kept = clip_extent(second->left, second->right, second_clip->left,
                                  second_clip->right, first->left, first->right) &&
                      clip_extent(first->left, first->right, first_clip->left, first_clip->right,
                                  second->left, second->right) &&
                      clip_extent(first->top, first->bottom, first_clip->top, first_clip->bottom,
                                  second->top, second->bottom) &&
                      clip_extent(second->top, second->bottom, second_clip->top,
                                  second_clip->bottom, first->top, first->bottom);
    return kept ? TRUE : FALSE;
}

}  // extern "C"
