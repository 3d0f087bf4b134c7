// The font map that the application's resources give: fonts whose descriptors say which
// native font serves a family, style and size on a platform.
#include "core/font/font_info.h"
#include "zeb/font.h"
#include "zeb/memory.h"

extern "C" {

ZEB_API void zebv_font_term_url_mappings(void)
{
    zeb::FontInfo& info = zeb::font_info();
    if (info.font_map != nullptr) {
        for (FONT* entry = info.font_map; *entry != nullptr; ++entry)
            zebv_font_destroy(*entry);
        zebv_mem_free(info.font_map);
    }
    info.font_map = nullptr;
    info.font_map_loaded = 0;
}

}  // extern "C"
