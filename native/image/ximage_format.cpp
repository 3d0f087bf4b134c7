/*
 * Fills an imformat from an XImage and a palette so that the transfer engine can work on the
 * image's pixels where they lie. The palette's visual class picks one of two describers:
 * colour-table visuals get an indexed layout with the palette's clut, while TrueColor and
 * DirectColor get bit fields at 8 and 16 bits or byte offsets at 24 and 32. The format borrows the
 * XImage and its data, and row addresses are worked out from the image on each call, so both must
 * stay alive while the format is in use.
 */
#include "native/image/ximage_format.h"

#include "native/palette/color_pixel.h"
#include "zeb/palette.h"

namespace zeb {
namespace {

struct Masks {
    int red_shift, red_bits, green_shift, green_bits, blue_shift, blue_bits;
};

Masks masks_of(PALETTE palette)
{
    Masks m{};
    zebki_palet_get_rgb_masks(palette, &m.red_shift, &m.red_bits, &m.green_shift, &m.green_bits,
                              &m.blue_shift, &m.blue_bits);
    return m;
}

// The byte of a pixel that holds the component whose lowest bit is at the shift.
int component_offset(const XImage& image, int shift)
{
    // Shift 16 in a 32-bit pixel gives byte 2 when the least significant byte comes first, and 32
    // / 8 - 16 / 8 - 1 = 1 when the most significant does. The result names the whole component
    // only if the shift is a multiple of 8.
    return image.byte_order == MSBFirst ? image.bits_per_pixel / 8 - shift / 8 - 1 : shift / 8;
}

bool describe_indexed(imformat& f, const XImage& image, PALETTE palette)
{
    const int bits = image.bits_per_pixel;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8)
        return false;
    f.layout = IMFORMAT_INDCOL;
    f.bits_per_pixel = bits;
    f.indcol.bit_order = image.bitmap_bit_order != MSBFirst ? 1 : 0;
    f.indcol.pixel_order = image.byte_order != MSBFirst ? 1 : 0;
    f.indcol.ncolors = zebv_palet_get_size(palette);
    f.indcol.clut = zebki_palet_get_clut(palette);
    return f.indcol.clut != nullptr;
}

bool describe_direct(imformat& f, const XImage& image, PALETTE palette)
{
    const Masks m = masks_of(palette);
    f.bits_per_pixel = image.bits_per_pixel;
    switch (image.bits_per_pixel) {
        case 8:
        case 16: {
            imformat_masked& masked = f.masked;
            f.layout = IMFORMAT_MASKED;
            masked.byte_order = image.byte_order == MSBFirst ? 0 : 1;
            masked.red_width = m.red_bits;
            masked.red_shift = m.red_shift;
            masked.green_width = m.green_bits;
            masked.green_shift = m.green_shift;
            masked.blue_width = m.blue_bits;
            masked.blue_shift = m.blue_shift;
            zebki_palet_get_rgb_tables(palette, &masked.red_read, &masked.green_read,
                                       &masked.blue_read, &masked.red_write, &masked.green_write,
                                       &masked.blue_write);
            return masked.red_read != nullptr;
        }
        case 24:
        case 32: {
            imformat_component& c = f.dircom;
            c.red_offset = component_offset(image, m.red_shift);
            c.green_offset = component_offset(image, m.green_shift);
            c.blue_offset = component_offset(image, m.blue_shift);
            // A linear palette is described by the offsets alone; any other also needs the lookup
            // tables, and the description fails when the palette has none.
            if (zebki_palet_is_linear(palette) != FALSE) {
                f.layout = IMFORMAT_DIRCOM;
                return true;
            }
            f.layout = IMFORMAT_INDCOM;
            zebki_palet_get_rgb_tables(palette, &c.red_read, &c.green_read, &c.blue_read,
                                       &c.red_write, &c.green_write, &c.blue_write);
            return c.red_read != nullptr;
        }
        default:
            return false;
    }
}

}  // namespace

unsigned char* get_ximage_scanline(const imformat* format, int row)
{
    const auto* image = static_cast<const XImage*>(format->source);
    // The step is bytes_per_line, not the width, because rows may be padded. The row is widened
    // first so that the product is computed as a long.
    return static_cast<unsigned char*>(format->data) +
           static_cast<long>(row) * image->bytes_per_line;
}

bool ximage_to_imformat(imformat& format, XImage* image, PALETTE palette)
{
    // Cleared first because each describer sets only the fields of its own layout. After a false
    // result the format may be partly filled and must not be used.
    format = imformat{};
    format.width = static_cast<short>(image->width);
    format.height = static_cast<short>(image->height);
    format.source = image;
    format.data = image->data;
    format.get_scanline = get_ximage_scanline;
    switch (zebki_palet_visual_class(palette)) {
        case StaticGray:
        case GrayScale:
        case StaticColor:
        case PseudoColor:
            return describe_indexed(format, *image, palette);
        case TrueColor:
        case DirectColor:
            return describe_direct(format, *image, palette);
        default:
            return false;
    }
}

}  // namespace zeb
