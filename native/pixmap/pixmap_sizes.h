// The sizes of the X pixmaps that the toolkit made, so that drawing need not ask the server.
#pragma once

#include "core/window/record.h"

namespace zeb {

// Remembers the size of a new pixmap; when memory fails it is asked of the server instead.
void remember_pixmap_size(XResourceId pixmap, int width, int height);
void forget_pixmap_size(XResourceId pixmap);
// false for a pixmap whose size is not remembered.
bool remembered_pixmap_size(XResourceId pixmap, int& width, int& height);

}  // namespace zeb
