// X images described to the transfer engine.
#pragma once

#include <X11/Xlib.h>

#include "core/image/transfer.h"
#include "zeb/types.h"

namespace zeb {

// Describes the X image, whose pixel values the palette's visual gives, as one side of a
// transfer; false when the engine has no layout for that visual's pixels (a pixel size other
// than 1, 2, 4 or 8 bits on a colour-table visual, or 8, 16, 24 or 32 on a direct one), or
// the palette has no X part.
bool ximage_to_imformat(imformat& format, XImage* image, PALETTE palette);
// The address of a row of the X image that the format describes.
unsigned char* get_ximage_scanline(const imformat* format, int row);

}  // namespace zeb
