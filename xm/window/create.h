// Window creation.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Measures the window manager's decoration around a mapped top-level or task window, once per
// kind of frame and process.
void zebxi_get_WM_decoration_sizes(WINDOW win);

}  // namespace zeb
