// Pixmap windows.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Destroys the pixmap window's user clip and frees its X pixmap; the record stays.
void zebki_pmap_destroy(WINDOW win);

}  // namespace zeb
