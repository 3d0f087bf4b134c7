// What the drawing contexts of the screens are known to hold, and the hatch tiles made so far.
// The caches are hints: whatever changes a context through them keeps them true.
#pragma once

#include "native/draw/bitmaps.h"
#include "native/draw/gc.h"
#include "native/draw/live_window.h"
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
constexpr int kNoFunction = -1;

// The pixel last loaded for one role of the context, and the colour it stands for.
struct CachedPixel {
    COLOR color;
    unsigned long pixel;
};

// What one screen's drawing context holds. Each screen has its own context, so a change made
// for one screen says nothing about another.
struct ContextCache {
    int function;  // X function last set
    CachedPixel fore;
    CachedPixel back;
    CachedPixel xor_;
    const char* dashes;  // the dash list last sent, NULL before the first
    WINDOW last_win;     // window whose clip the context holds
};

// Screens beyond this many share one cache that forgets everything between calls.
constexpr int kCachedScreens = 8;

struct DrawState {
    ContextCache screens[kCachedScreens];
    ContextCache uncached;
    Stipples default_stipples;
    HatchTile tiles[kHatchRowCount];
    POINT current_point;
};

DrawState& draw_state();

// The cache of the current screen's drawing context.
ContextCache& context_cache();
// The cache of an X screen's drawing context.
ContextCache& context_cache(int screen);
// The context of the screen was just made: GXcopy, black on white, no dashes, no clip.
void reset_context_cache(int screen, unsigned long black, unsigned long white);
// The context now draws black on white: the foreground and background caches say so.
void reset_pixel_caches(ContextCache& cache, unsigned long black, unsigned long white);
// The pixel of the window's XOR colour, converted only when it changed.
unsigned long xor_pixel(PALETTE palette, COLOR color);
// A destroyed window's address may come back: no context may still claim to hold its clip.
void forget_clip_of(WINDOW win);

}  // namespace zeb
