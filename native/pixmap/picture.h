// Pictures and the X images of their pixmaps.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

struct _XImage;  // Xlib's XImage

namespace zeb {

// A new picture of the X pixmap on the screen (0 for none in particular), which it then owns;
// NULL when memory runs out.
PICTURE zebki_pict_wrap(XResourceId pixmap, int screen);
// The X pixmap of a picture.
XResourceId zebki_pict_pixmap(PICTURE picture);
// The X image of the whole pixmap, NULL when it cannot be read; the caller destroys it.
_XImage* zebk_pict_to_ximage(XResourceId pixmap);
// A pixmap for the task window holding the image, 0 when none can be made.
XResourceId zebk_ximage_to_pict(_XImage* image);

}  // namespace zeb
