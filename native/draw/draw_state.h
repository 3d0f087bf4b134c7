// What the drawing context of the current screen is known to hold, and the hatch tiles made
// so far. The caches are hints: whatever changes the context through them keeps them true.
#pragma once

#include "native/draw/bitmaps.h"
#include "native/draw/gc.h"
#include "zeb/types.h"

namespace zeb {

// A hatch brush's tile, made for a colour pair on one screen.
struct HatchTile {
    COLOR foreground;
    COLOR background;
    XResourceId pixmap;  // 0 until made
    int screen;
};

constexpr COLOR kNoColor = ~COLOR{0};

// The pixel last loaded for one role of the context, and the colour it stands for.
struct CachedPixel {
    COLOR color;
    unsigned long pixel;
};

struct DrawState {
    int gc_function;  // X function last set
    CachedPixel fore;
    CachedPixel back;
    CachedPixel xor_;
    WINDOW last_win;  // window whose clip the context holds
    Stipples default_stipples;
    HatchTile tiles[kHatchRowCount];
    POINT current_point;
};

DrawState& draw_state();

// The context now draws black on white: the foreground and background caches say so.
void reset_pixel_caches(DrawState& state, unsigned long black, unsigned long white);
// The pixel of the window's XOR colour, converted only when it changed.
unsigned long xor_pixel(PALETTE palette, COLOR color);

// The window record of a live window, or NULL.
WindowRecord* live_window(WINDOW win);

}  // namespace zeb
