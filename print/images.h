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
