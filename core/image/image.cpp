// The portable image: creation, pixels, the colour table and image-to-image transfers.
#include "core/image/image.h"

#include <algorithm>
#include <cstring>

#include "core/error/report.h"
#include "core/image/transfer.h"
#include "core/memory/live.h"
#include "core/palette/color_match.h"
#include "zeb/errmsg.h"
#include "zeb/memory.h"

namespace {

constexpr MSG_ID kInvalidImageFormat = 0x01640003;

using zeb::ImageRecord;

bool known_format(int format)
{
    return format == IMAGE_FORMAT_INDEXED || format == IMAGE_FORMAT_DIRECT ||
           format == IMAGE_FORMAT_MONO;
}

// The length of the table as allocated, not the number of colours in use. It bounds the access to
// single entries, and its 0 for direct images keeps their null table from being touched.
int table_size(int format)
{
    switch (format) {
        case IMAGE_FORMAT_INDEXED:
            return zeb::kIndexedColors;
        case IMAGE_FORMAT_MONO:
            return zeb::kMonoColors;
        default:
            return 0;
    }
}

ImageRecord* record_of(IMAGE image)
{
    return zeb::image_record(image);
}

bool inside(const ImageRecord& image, long x, long y)
{
    return x >= 0 && x < image.width && y >= 0 && y < image.height;
}

unsigned char* row_of(const ImageRecord& image, long y)
{
    // There is no range check, so callers must have tested y. The product is formed in long, as a
    // tall image can exceed 16 bits.
    return image.pixels + y * image.row_bytes;
}

unsigned channel_sum(COLOR color)
{
    // Ranges from 0 to 765; bits above the red channel are left out.
    return ((color >> 16) & 0xFF) + ((color >> 8) & 0xFF) + (color & 0xFF);
}

// What a pixel of the image stores for a colour: an index, a colour word or a bit.
COLOR stored_value(const ImageRecord& image, COLOR color)
{
    switch (image.format) {
        case IMAGE_FORMAT_INDEXED:
            return static_cast<COLOR>(zeb::zebvi_color_to_pix8(color, image.clut, image.ncolors));
        case IMAGE_FORMAT_MONO:
            // The threshold is exclusive: 0x808080 adds up to 384 and is stored as 0, 0x818181
            // adds up to 387 and is stored as 1.
            return channel_sum(color) > 384 ? 1 : 0;
        default:
            return color;
    }
}

void store(const ImageRecord& image, long x, long y, COLOR value)
{
    // Expects a position inside the image and a value already converted by stored_value. Keeping
    // the conversion apart lets a fill do it once for all its pixels.
    unsigned char* row = row_of(image, y);
    switch (image.format) {
        case IMAGE_FORMAT_INDEXED:
            row[x] = static_cast<unsigned char>(value);
            break;
        case IMAGE_FORMAT_DIRECT:
            std::memcpy(row + x * sizeof(COLOR), &value, sizeof(COLOR));
            break;
        case IMAGE_FORMAT_MONO: {
            // The leftmost pixel is the highest bit: x = 10 falls in byte 1 with mask 0x20. Only
            // that bit changes, as the other seven belong to neighbouring pixels.
            const auto bit = static_cast<unsigned char>(0x80U >> (x % 8));
            if (value != 0)
                row[x / 8] = static_cast<unsigned char>(row[x / 8] | bit);
            else
                row[x / 8] = static_cast<unsigned char>(row[x / 8] & ~bit);
            break;
        }
        default:
            break;
    }
}

void free_record(ImageRecord* image)
{
    // The table and pixels go first because their pointers live in the record. A record that was
    // registered must be taken off the live list before it comes here.
    zebv_mem_free(image->clut);
    zebv_mem_free(image->pixels);
    zebv_mem_free(image);
}

}  // namespace

namespace zeb {

long image_row_bytes(int format, long width)
{
    long bytes = 0;
    switch (format) {
        case IMAGE_FORMAT_INDEXED:
            bytes = width;
            break;
        case IMAGE_FORMAT_DIRECT:
            bytes = width * static_cast<long>(sizeof(COLOR));
            break;
        case IMAGE_FORMAT_MONO:
            // Rounds up to whole bytes: 8 pixels take 1 byte and 9 take 2. A width of 0 also gives
            // 1, since the division truncates towards zero.
            bytes = (width - 1) / 8 + 1;
            break;
        default:
            return 0;
    }
    const long padded = ((bytes - 1) / kScanlinePadding + 1) * kScanlinePadding;
    // Too long a row gives -1, unlike the 0 for an unknown format. The record keeps the length in
    // a short, so kMaxRowBytes has to stay within that type.
    return padded > kMaxRowBytes ? -1 : padded;
}

}  // namespace zeb

extern "C" {

COLOR* zebvi_image_get_clut(IMAGE image)
{
    // This is the table itself and not a copy: writing through it changes the image, and it is
    // gone once the image is destroyed. Direct images give null.
    return image != nullptr ? record_of(image)->clut : nullptr;
}

short zebvi_image_get_scanline_size(IMAGE image)
{
    return image != nullptr ? record_of(image)->row_bytes : 0;
}

ZEB_API IMAGE zebv_image_create(int format, short width, short height)
{
    if (!known_format(format)) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInvalidImageFormat);
        return nullptr;
    }
    const long row_bytes = zeb::image_row_bytes(format, width);
    // Sides of 0 are allowed; negative ones are refused, as are rows that image_row_bytes found
    // too long.
    if (width < 0 || height < 0 || row_bytes < 0)
        return nullptr;

    // Zeroed memory matters: a direct image keeps a null table, the resolutions start at 0, and
    // after a failed allocation free_record finds null instead of a stray pointer.
    auto* image = static_cast<ImageRecord*>(zebv_mem_zalloc(sizeof(ImageRecord)));
    if (image == nullptr)
        return nullptr;
    image->format = format;
    image->width = width;
    image->height = height;
    image->row_bytes = static_cast<short>(row_bytes);
    // A transfer writes only some bytes of a pixel, and a duplicate reads all of them.
    image->pixels = static_cast<unsigned char*>(zebv_mem_zalloc(std::max(1L, row_bytes * height)));
    const int entries = table_size(format);
    if (entries > 0) {
        image->clut = static_cast<COLOR*>(zebv_mem_alloc(entries * sizeof(COLOR)));
        if (image->clut != nullptr) {
            // The whole table is marked unused, then the first two entries become black and white.
            // As the pixels are zero, a new indexed image is black throughout.
            std::fill_n(image->clut, entries, static_cast<COLOR>(COLOR_UNUSED));
            image->clut[0] = 0x000000;
            image->clut[1] = 0xFFFFFF;
        }
        image->ncolors = 2;
    }
    // All failures meet here, so there is one place to clean up. Registration stands last in the
    // condition and is reached only with the parts complete; the live list therefore gets no
    // half-built record.
    if (image->pixels == nullptr || (entries > 0 && image->clut == nullptr) ||
        !zeb::live::add(image, zeb::live::Kind::image)) {
        free_record(image);
        return nullptr;
    }
    return zeb::image_handle(image);
}

ZEB_API void zebv_image_destroy(IMAGE image)
{
    ImageRecord* record = record_of(image);
    // The list is searched by address before the record is read, so a handle that was already
    // destroyed is turned away without touching its freed memory.
    if (!zeb::live::contains(record, zeb::live::Kind::image))
        return;
    // An unknown format is reported, but the record is still removed and freed.
    if (!known_format(record->format))
        ZEB_REPORT(nullptr, SEV_FATAL, kInvalidImageFormat);
    zeb::live::remove(record);
    free_record(record);
}

ZEB_API IMAGE zebv_image_duplicate(IMAGE image)
{
    if (!zebv_image_is_valid(image))
        return nullptr;
    const ImageRecord& source = *record_of(image);
    IMAGE copy = zebv_image_create(source.format, source.width, source.height);
    if (copy == nullptr)
        return nullptr;
    // The order is top, left, bottom, right, so the height comes before the width. Equal
    // rectangles make the transfer copy without scaling, and it also brings over the colour table.
    const RECT whole{0, 0, source.height, source.width};
    zebv_image_transfer(copy, image, &whole, &whole);
    return copy;
}

ZEB_API BOOLEAN zebv_image_is_valid(IMAGE image)
{
    // The search must precede the format test, which reads the record.
    return zeb::live::contains(image, zeb::live::Kind::image) &&
                   known_format(record_of(image)->format)
               ? TRUE
               : FALSE;
}

ZEB_API BOOLEAN zebv_image_is_valid_pos(IMAGE image, short x, short y)
{
    return image != nullptr && inside(*record_of(image), x, y) ? TRUE : FALSE;
}

ZEB_API int zebv_image_get_format(IMAGE image)
{
    return image != nullptr ? record_of(image)->format : 0;
}

ZEB_API void zebv_image_get_dimensions(IMAGE image, short* width, short* height)
{
    // With no image the outputs keep their values, so callers that may pass null should set them
    // beforehand. Either output may be null if it is not wanted.
    if (image == nullptr)
        return;
    if (width != nullptr)
        *width = record_of(image)->width;
    if (height != nullptr)
        *height = record_of(image)->height;
}

ZEB_API void zebv_image_get_resolution(IMAGE image, long* horizontal, long* vertical)
{
    if (image == nullptr)
        return;
    if (horizontal != nullptr)
        *horizontal = record_of(image)->horizontal_resolution;
    if (vertical != nullptr)
        *vertical = record_of(image)->vertical_resolution;
}

ZEB_API void zebv_image_set_resolution(IMAGE image, long horizontal, long vertical)
{
    if (image == nullptr)
        return;
    record_of(image)->horizontal_resolution = horizontal;
    record_of(image)->vertical_resolution = vertical;
}

ZEB_API int zebv_image_get_ncolors(IMAGE image)
{
    if (image == nullptr || record_of(image)->format == IMAGE_FORMAT_DIRECT)
        return 0;
    return record_of(image)->ncolors;
}

ZEB_API void zebv_image_set_ncolors(IMAGE image, int count)
{
    if (image == nullptr)
        return;
    // Mono images keep two colours whatever the count, and direct ones ignore the call. The
    // entries themselves are left alone: raising the count can bring in ones still marked unused
    // until they are set.
    ImageRecord& record = *record_of(image);
    if (record.format == IMAGE_FORMAT_INDEXED)
        record.ncolors = std::clamp(count, 0, zeb::kIndexedColors);
    else if (record.format == IMAGE_FORMAT_MONO)
        record.ncolors = zeb::kMonoColors;
}

ZEB_API COLOR zebv_image_get_clut(IMAGE image, int index)
{
    // The bound is the allocated table, so entries beyond the current colour count can be read
    // too, just as they can be set before the count is raised.
    if (image == nullptr || index < 0 || index >= table_size(record_of(image)->format))
        return 0;
    return record_of(image)->clut[index];
}

ZEB_API void zebv_image_set_clut(IMAGE image, int index, COLOR color)
{
    if (image == nullptr || index < 0 || index >= table_size(record_of(image)->format))
        return;
    record_of(image)->clut[index] = color;
}

ZEB_API unsigned char* zebv_image_get_scanline(IMAGE image, short row)
{
    // Points into the image's own pixels, and the row is not checked: it must lie between 0 and
    // height - 1. The layout of the bytes depends on the format.
    return image != nullptr ? row_of(*record_of(image), row) : nullptr;
}

ZEB_API COLOR zebv_image_get_pixel(IMAGE image, short x, short y)
{
    if (image == nullptr)
        return 0;
    const ImageRecord& record = *record_of(image);
    if (!known_format(record.format)) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInvalidImageFormat);
        return 0;
    }
    if (!inside(record, x, y))
        return 0;
    const unsigned char* row = row_of(record, y);
    switch (record.format) {
        case IMAGE_FORMAT_INDEXED:
            return record.clut[row[x]];
        case IMAGE_FORMAT_DIRECT: {
            COLOR color = 0;
            std::memcpy(&color, row + x * sizeof(COLOR), sizeof(COLOR));
            return color;
        }
        default:
            // Uses the same bit order as store. The answer is plain black or white; the colour
            // table of a mono image is not consulted.
            return (row[x / 8] & (0x80U >> (x % 8))) != 0 ? COLOR_WHITE : COLOR_BLACK;
    }
}

ZEB_API void zebv_image_set_pixel(IMAGE image, short x, short y, COLOR color)
{
    if (image == nullptr)
        return;
    const ImageRecord& record = *record_of(image);
    if (!known_format(record.format)) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInvalidImageFormat);
        return;
    }
    // Positions outside the image are ignored without a report, unlike an unknown format.
    if (inside(record, x, y))
        store(record, x, y, stored_value(record, color));
}

ZEB_API void zebv_image_fill_rect(IMAGE image, COLOR color, const RECT* rect)
{
    if (image == nullptr || rect == nullptr)
        return;
    const ImageRecord& record = *record_of(image);
    if (!known_format(record.format))
        return;
    // The rectangle is clipped to the image: on a width of 100, a span from -5 to 200 becomes 0 to
    // 100. One that is inverted or wholly outside ends up with no extent and draws nothing.
    const long top = std::max<long>(rect->top, 0);
    const long left = std::max<long>(rect->left, 0);
    const long bottom = std::min<long>(rect->bottom, record.height);
    const long right = std::min<long>(rect->right, record.width);
    if (top >= bottom || left >= right)
        return;
    const COLOR value = stored_value(record, color);
    for (long y = top; y < bottom; ++y) {
        // An indexed pixel is exactly one byte, so a row can be set at once; the other formats go
        // pixel by pixel through store.
        if (record.format == IMAGE_FORMAT_INDEXED) {
            std::memset(row_of(record, y) + left, static_cast<int>(value), right - left);
            continue;
        }
        for (long x = left; x < right; ++x)
            store(record, x, y, value);
    }
}

ZEB_API void zebv_image_transfer(IMAGE destination, IMAGE source, const RECT* destination_rect,
                                 const RECT* source_rect)
{
    if (destination == nullptr || source == nullptr || destination_rect == nullptr ||
        source_rect == nullptr)
        return;
    // A direct source has no table to give; the destination keeps its own, or every pixel
    // would come out as its first colour.
    if (record_of(source)->format != IMAGE_FORMAT_DIRECT) {
        // The destination's table is replaced, so indexed pixels outside the target rectangle keep
        // their index but may change colour. The loop runs over the longest table for either
        // format: a mono source gives 0 for entries past its two, and a mono destination ignores
        // them.
        zebv_image_set_ncolors(destination, zebv_image_get_ncolors(source));
        for (int i = 0; i < zeb::kIndexedColors; ++i)
            zebv_image_set_clut(destination, i, zebv_image_get_clut(source, i));
    }
    // Work on copies, since the conversion calls take both rectangles by non-const address and the
    // caller's are const. The second call passes them in reverse, its own image's rectangle first.
    RECT to = *destination_rect;
    RECT from = *source_rect;
    imformat to_format{};
    imformat from_format{};
    RECT to_extent{};
    RECT from_extent{};
    zebvi_image_to_ibformat(destination, &to, &from, &to_format, &to_extent);
    zebvi_image_to_ibformat(source, &from, &to, &from_format, &from_extent);
    zebvi_transfer_image_buf(&to, &to_extent, &to_extent, &to_format, &from, &from_extent,
                             &from_format);
}

}  // extern "C"
