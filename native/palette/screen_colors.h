// What colour conversion knows about each screen: the colours allocated in its colormap.
#pragma once

namespace zeb {

struct ScreenColorInfo;

// That of the current screen.
extern ScreenColorInfo* zeb_current_screen_color_info;

// A new, empty record from zebv_mem_alloc; NULL when memory fails.
ScreenColorInfo* zebki_get_new_screen_color_info();

}  // namespace zeb
