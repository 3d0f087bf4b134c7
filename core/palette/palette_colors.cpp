// The colours of a palette: reading them, finding the nearest, adding more.
#include <algorithm>

#include "core/palette/color_match.h"
#include "core/palette/cube_colors.h"
#include "core/palette/palette.h"
#include "zeb/image.h"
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

// Returns the first of equally near colours and stops early at an exact match. When it returns -1,
// the distance is left unwritten.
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

// Returns how many colours were stored, not how many are now covered. With tolerance 5 and room in
// an empty palette, 0x000000 is stored, 0x030303 is skipped at distance 3 and 0x101010 is stored
// at distance 16, giving 2. Colours stored earlier in the same call count in the search.
ZEB_API int zebv_palet_add_colors(PALETTE palette, const COLOR* colors, int n)
{
    zeb::PaletteRecord* p = zeb::live_palette(palette);
    if (p == nullptr || colors == nullptr)
        return 0;
    const int first = p->count;
    for (int i = 0; i < n; ++i) {
        int distance = 0;
        if (p->count > 0 && zebv_palet_find_rgb_pos(palette, colors[i], &distance) >= 0 &&
            distance <= p->tolerance)
            continue;
        // Tested after the search, so a full palette still passes over near colours and stops at
        // the first that needs room.
        if (p->count >= p->capacity || p->count >= PALETTE_MAX_COLORS)
            break;
        p->colors[p->count++] = colors[i] & 0xFFFFFF;
    }
    const int added = p->count - first;
    // New colours lie in one run from first, so the native layer is told once.
    if (added > 0)
        zebk_palet_add_colors(palette, first, added);
    return added;
}

ZEB_API int zebv_palet_add_colors_from_image(PALETTE palette, IMAGE image)
{
    if (zeb::live_palette(palette) == nullptr || image == nullptr)
        return 0;
    switch (zebv_image_get_format(image)) {
        case IMAGE_FORMAT_INDEXED:
        case IMAGE_FORMAT_MONO: {
            COLOR colors[PALETTE_MAX_COLORS];
            // Keeps the count within the local array, whatever the image reports.
            const int n = std::clamp(zebv_image_get_ncolors(image), 0, PALETTE_MAX_COLORS);
            for (int i = 0; i < n; ++i)
                colors[i] = zebv_image_get_clut(image, i) & 0xFFFFFF;
            return zebv_palet_add_colors(palette, colors, n);
        }
        case IMAGE_FORMAT_DIRECT:
            // A direct image's own pixels are not read; the fixed set is offered instead, subject
            // to the same tolerance and capacity.
            return zebv_palet_add_colors(palette, zeb::kCube256.data(),
                                         static_cast<int>(zeb::kCube256.size()));
        default:
            return 0;
    }
}

}  // extern "C"
