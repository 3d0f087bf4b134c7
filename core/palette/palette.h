// The palette record behind every PALETTE, shared by the portable layer and the native one.
#pragma once

#include "core/memory/live.h"
#include "zeb/palette.h"
#include "zeb/types.h"

namespace zeb {

struct NativePalette;

constexpr int kPaletteMagic = 0xFADE;
constexpr unsigned short kDefaultTolerance = 5;

struct PaletteRecord {
    int magic;
    int references;  // windows that use the palette
    BOOLEAN permanent;
    BOOLEAN destroy_pending;  // freed when the last reference goes
    int type;
    unsigned short tolerance;
    unsigned short capacity;  // colours the screen gives room for
    unsigned short count;
    COLOR colors[PALETTE_MAX_COLORS];  // 0xRRGGBB, without standard-colour tags
    NativePalette* native;
};

inline PaletteRecord* palette_record(PALETTE palette)
{
    return reinterpret_cast<PaletteRecord*>(palette);
}
inline PALETTE palette_handle(PaletteRecord* p)
{
    return reinterpret_cast<PALETTE>(p);
}

// The record of a live palette, or NULL; the magic is read only for a pointer that the live
// set knows.
inline PaletteRecord* live_palette(PALETTE palette)
{
    PaletteRecord* p = palette_record(palette);
    if (!live::contains(p, live::Kind::palette) || p->magic != kPaletteMagic)
        return nullptr;
    return p;
}

// Lets a palette that was marked permanent be destroyed, as screens do when they go.
void palette_clear_permanent(PALETTE palette);

}  // namespace zeb
