// Images and bitmaps on a print window: what the window-system layer hands the PostScript
// driver. Coordinates are the window's, in printer dots.
#pragma once

#include "zeb/types.h"

struct _XImage;  // Xlib's XImage

namespace zeb {

struct PrintWindow;

// The source rectangle of the image, scaled into the destination rectangle.
void zebvi_pr_draw_image(PrintWindow* pw, IMAGE image, const RECT* destination, const RECT* source);
// A two-colour X image into the rectangle, in the print window's fore and back colours.
void zebvi_pr_draw_bitmap(PrintWindow* pw, _XImage* bitmap, const RECT* rect);

}  // namespace zeb

#include <array>

namespace zeb {

// The three ways of printing an image; zebvi_pr_draw_image picks one by the image mode.
void zebvi_pr_draw_monoimage(PrintWindow* pw, IMAGE image, const RECT* destination,
                             const RECT* source);
void zebvi_pr_draw_grayimage(PrintWindow* pw, IMAGE image, const RECT* destination,
                             const RECT* source);
void zebvi_pr_draw_colorimage(PrintWindow* pw, IMAGE image, const RECT* destination,
                              const RECT* source);

using DitherMatrix = std::array<std::array<unsigned short, 16>, 16>;
// The 16 by 16 ordered dither thresholds, 0 to 255.
DitherMatrix dither_16();

// The part of the image that is drawn and where it goes: the source within the image, the
// destination cut in the same proportion, a reversed source turned round with its
// destination. False when no pixel is left.
bool fit_image_part(short image_width, short image_height, RECT& destination, RECT& source);

}  // namespace zeb
