// Colours as the pixels of a screen.
#pragma once

#include "zeb/types.h"

namespace zeb {

// The pixel that shows the colour through the palette on its screen.
unsigned long zebki_palet_color_to_pixel(PALETTE palette, COLOR color);

}  // namespace zeb
