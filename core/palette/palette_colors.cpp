// The colours of a palette: reading them, finding the nearest, adding more.
#include <algorithm>

#include "core/palette/color_match.h"
#include "core/palette/palette.h"
#include "zeb/palette.h"

extern "C" {

ZEB_API int zebv_palet_get_colors(PALETTE palette, COLOR* colors, int n)
{
    const zeb::PaletteRecord* p = zeb::live_palette(palette);
    if (p == nullptr || colors == nullptr || n <= 0)
        return 0;
    const int count = std::min(n, static_cast<int>(p->count));
    std::copy(p->colors, p->colors + count, colors);
    return count;
}

ZEB_API int zebv_palet_find_rgb_pos(PALETTE palette, COLOR color, int* distance)
{
    const zeb::PaletteRecord* p = zeb::live_palette(palette);
    if (p == nullptr || p->count == 0)
        return -1;
    int best = zeb::color_distance(color, p->colors[0]);
    int index = 0;
    for (int i = 1; i < p->count && best > 0; ++i) {
        const int d = zeb::color_distance(color, p->colors[i]);
        if (d < best) {
            best = d;
            index = i;
        }
    }
    if (distance != nullptr)
        *distance = best;
    return index;
}

}  // extern "C"
