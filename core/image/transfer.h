// The pixel transfer engine: one side of a transfer is a buffer of rows in one of four pixel
// layouts, described by an imformat. Images and native images alike are converted, scaled,
// mirrored and clipped by the same walk.
#pragma once

#include "zeb/types.h"

// Pixel layouts.
enum {
    IMFORMAT_INDCOL = 0,  // indexes into a colour table, 1, 2, 4 or 8 bits, packed into bytes
    IMFORMAT_MASKED = 1,  // 8- or 16-bit values with red, green and blue in bit fields
    IMFORMAT_DIRCOM = 2,  // one byte per component at fixed offsets within the pixel
    IMFORMAT_INDCOM = 3,  // as IMFORMAT_DIRCOM, each byte mapped through a table
};

struct imformat;

// The address of a buffer row, 0 being the extent's top row.
using IMFORMAT_GET_SCANLINE = unsigned char* (*)(const imformat* format, int row);

struct imformat_indcol {
    int bit_order;      // carried for the native side; pixels are addressed by pixel_order
    int pixel_order;    // 0: a byte's first pixel is in its most significant bits
    int ncolors;        // entries of clut
    const COLOR* clut;  // only the low 24 bits of an entry count
};

struct imformat_masked {
    int byte_order;  // 16-bit pixels: 1 in the host's order, 0 most significant byte first
    int red_width;
    int red_shift;
    int green_width;
    int green_shift;
    int blue_width;
    int blue_shift;
    // Component value to 8-bit intensity.
    const unsigned char* red_read;
    const unsigned char* green_read;
    const unsigned char* blue_read;
    // 8-bit intensity to the component's bits, already in place: 256 entries each.
    const unsigned short* red_write;
    const unsigned short* green_write;
    const unsigned short* blue_write;
};

// IMFORMAT_DIRCOM uses the offsets only.
struct imformat_component {
    int red_offset;
    int blue_offset;
    int green_offset;
    // Stored byte to intensity, and intensity to stored byte (low 8 bits): 256 entries each.
    const unsigned char* red_read;
    const unsigned char* green_read;
    const unsigned char* blue_read;
    const unsigned short* red_write;
    const unsigned short* green_write;
    const unsigned short* blue_write;
};

struct imformat {
    int layout;  // IMFORMAT_
    short width;
    short height;
    void* source;  // the IMAGE or native image described
    void* data;    // the native image's pixels
    IMFORMAT_GET_SCANLINE get_scanline;
    int bits_per_pixel;  // 1, 2, 4, 8 (indcol), 8, 16 (masked), 24, 32, 64 (dircom, indcom)
    union {
        imformat_indcol indcol;
        imformat_masked masked;
        imformat_component dircom;
        imformat_component indcom;
    };
};

extern "C" {

// Copies the source rectangle of the source buffer onto the destination rectangle. Each extent
// is the rectangle of the plane that its buffer holds; only destination pixels inside both the
// destination extent and the clip are written, from source pixels inside the source extent.
// A rectangle that runs backwards along an axis is walked backwards, which mirrors.
void zebvi_transfer_image_buf(const RECT* destination_rect, const RECT* destination_clip,
                              const RECT* destination_extent, const imformat* destination,
                              const RECT* source_rect, const RECT* source_extent,
                              const imformat* source);
// Describes an image for the engine; an image of an unknown format is a fatal "Bad value".
void zebvi_zebimage_to_imformat(imformat* format, IMAGE image);
// Describes an image as one side of a transfer whose other side has the other rectangle. An
// axis on which the other rectangle runs backwards is turned round in both rectangles, so that
// this side's rectangle runs backwards exactly when the two disagreed. The extent is the whole
// image.
void zebvi_image_to_ibformat(IMAGE image, RECT* rect, RECT* other, imformat* format, RECT* extent);
// Clips the first rectangle to the first clip and the second to the second, moving the other
// rectangle's matching edge in proportion. FALSE when either becomes empty or lies outside.
BOOLEAN zebvi_clip_transfer_rects(RECT* first, RECT* second, const RECT* first_clip,
                                  const RECT* second_clip);

}  // extern "C"
