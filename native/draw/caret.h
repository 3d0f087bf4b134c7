// The caret of a window, and the regions that clip its drawing.
#pragma once

#include "core/window/record.h"

struct _XGC;  // Xlib's GC

namespace zeb {

// The current screen's caret context.
extern _XGC* zeb_caret_gc;

// Creates the current screen's caret context if it has none.
void zebxi_init_caret_gc();
// A new window's caret: hidden by the application, nowhere, of the default size.
void zebki_caret_init(Caret& caret);
// A new region that covers everything a window can show; the caller destroys it.
RegionRef zebki_region_create_huge();

}  // namespace zeb
