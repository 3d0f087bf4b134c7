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
// A new picture of the pixmap, which it then owns; NULL after a report when memory fails, and
// the pixmap is freed.
PICTURE new_picture(XResourceId pixmap, int screen);

}  // namespace zeb
