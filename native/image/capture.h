// Pixels of the server read into images.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

namespace zeb {

// Fills the destination rectangle of the image from the source rectangle of the X pixmap,
// whose pixels the palette reads, scaling to fit and mirroring along an axis on which the two
// run in opposite directions. A pixmap that cannot be read is a fatal internal assertion.
void zebki_image_get_from_xpmap(IMAGE image, XResourceId pixmap, PALETTE palette,
                                const RECT* destination, const RECT* source);

}  // namespace zeb
