// Icons and images drawn in windows.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Draws the icon resource with its top-left corner at (x, y), in the tools' fore colour on
// their back colour. An icon that the application's table lacks is a fatal internal assertion.
void zebki_icon_draw(WINDOW win, int x, int y, int icon_id);
// Frees the pixmaps that the screens keep of the icons drawn so far.
void zebki_icon_free();

// Draws the source part of the image scaled into the destination rectangle, mirrored along an
// axis on which the two rectangles run in opposite directions. On a print window the image
// goes to the PostScript driver.
void zebki_image_draw(WINDOW win, IMAGE image, const RECT* destination, const RECT* source);

}  // namespace zeb
