// The record behind a PICTURE.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

namespace zeb {

struct PictureRecord {
    XResourceId pixmap;  // 0 when it could not be made
    int screen;          // the handle of the pixmap's screen; 0 for a picture made from a dump
};

// The record of a live picture, or NULL.
PictureRecord* live_picture(PICTURE picture);
// A new picture of the X pixmap on the screen (0 for none in particular), which it then owns;
// NULL after a report when memory runs out, and the pixmap stays the caller's.
PICTURE zebki_pict_wrap(XResourceId pixmap, int screen);
// The X pixmap of a live picture; 0 for anything else.
XResourceId zebki_pict_pixmap(PICTURE picture);

}  // namespace zeb
