// The state of the font layer: the cache of loaded fonts and the font map of the resources.
#pragma once

#include "zeb/types.h"

namespace zeb {

struct FontInfo {
    FONT* fonts;       // capacity fonts owned by the cache
    long* use_counts;  // one per slot
    long most_recent;  // slot used last; -1 none
    long active;       // slot whose native font the drawing context holds; -1 none
    long used;         // slots filled, from the first
    long capacity;
    FONT* font_map;  // the resources' font map, ended by NULL
    short font_map_loaded;
};

FontInfo& font_info();

// The resources' font map, read on first need and kept; NULL when they have none.
FONT* loaded_font_map();

}  // namespace zeb
