// Icons and images drawn in windows.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Draws the icon resource with its top-left corner at (x, y).
void zebki_icon_draw(WINDOW win, int x, int y, int icon_id);
// Draws the source part of the image scaled into the destination rectangle.
void zebki_image_draw(WINDOW win, IMAGE image, const RECT* destination, const RECT* source);

}  // namespace zeb
