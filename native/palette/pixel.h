// Colours to pixels through a palette.
#pragma once

#include "zeb/types.h"

namespace zeb {

// The pixel of the colour on the current screen, through the palette.
unsigned long zebki_palet_color_to_pixel(PALETTE palette, COLOR color);

}  // namespace zeb
