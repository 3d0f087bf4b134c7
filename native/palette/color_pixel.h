// Colours as the pixels of a screen, and what the image code needs to know of a palette's
// visual.
#pragma once

#include <X11/Xlib.h>

#include "zeb/types.h"

namespace zeb {

// The pixel that shows the colour through the palette (NULL: the current screen's default
// palette) on the palette's screen. Cells of a shared colormap are allocated as colours are
// first asked for; a colour that finds no cell gets the nearest one that can be had.
unsigned long zebki_palet_color_to_pixel(PALETTE palette, COLOR color);

// By the depth of the palette's screen: up to 8 the visual's bits per RGB, up to 16 16, up
// to 32 32, deeper 8. 0 for a palette without an X part.
int zebki_palet_bits_per_pixel(PALETTE palette);
// The palette's visual and its class; NULL and -1 for a palette without an X part.
Visual* zebki_palet_visual(PALETTE palette);
int zebki_palet_visual_class(PALETTE palette);
// TRUE on a direct visual whose channels have 8 bits each and show value j as intensity j.
BOOLEAN zebki_palet_is_linear(PALETTE palette);

// The colour of each pixel value (COLOR_UNUSED where no palette colour has the pixel), in the
// screen's table, which the next call on the screen overwrites; NULL for a palette without an
// X part. On a shared colormap every palette colour is allocated first.
const COLOR* zebki_palet_get_clut(PALETTE palette);
// The channel tables of a direct visual (all NULL otherwise): component value to intensity,
// and intensity to the component's part of a pixel.
void zebki_palet_get_rgb_tables(PALETTE palette, const unsigned char** red_read,
                                const unsigned char** green_read, const unsigned char** blue_read,
                                const unsigned short** red_write,
                                const unsigned short** green_write,
                                const unsigned short** blue_write);
// Where each channel sits in a pixel of the palette's visual: shift and width in bits.
void zebki_palet_get_rgb_masks(PALETTE palette, int* red_shift, int* red_bits, int* green_shift,
                               int* green_bits, int* blue_shift, int* blue_bits);

}  // namespace zeb
