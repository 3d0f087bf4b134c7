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

// The two colours last converted for one role, the newer first. A figure with an outline
// loads its brush colour and then its pen colour through the foreground, so with one entry
// each would push out the other and every figure would convert both. The older one is kept
// only on screens whose pixels are fixed.
struct CachedPixels {
    CachedPixel newer;
    CachedPixel older;
};

// The tool whose colours, fill and line attributes the context holds, with everything their
// values were computed from. Loading the same tool for the same window again would change
// nothing, so it is skipped.
struct LoadedTool {
    enum class Kind : unsigned char { none, pen, brush, text };
    Kind kind = Kind::none;
    WINDOW win = nullptr;
    int pattern = 0;
    int style = 0;
    int width = 0;
    COLOR color = 0;             // of the pen or brush; the fore colour of text
    COLOR back = 0;              // the back colour, for text and hatches
    COLOR xor_color = kNoColor;  // in XOR mode; kNoColor in any other

    friend bool operator==(const LoadedTool&, const LoadedTool&) = default;
};

// What one screen's drawing context holds. Each screen has its own context, so a change made
// for one screen says nothing about another.
struct ContextCache {
    int function{};  // X function last set
    CachedPixels fore{};
    CachedPixels back{};
    CachedPixels xor_{};
    const char* dashes{};  // the dash list last sent, NULL before the first
    WINDOW last_win{};     // window whose clip the context holds
    LoadedTool tool;       // kind none when unknown
    // The palette found last for a window, while the default palette is the one it was
    // found with.
    WINDOW palette_win{};
    PALETTE palette{};
    PALETTE default_palette{};
};

// Screens beyond this many share one cache that forgets everything between calls.
constexpr int kCachedScreens = 8;

struct DrawState {
    ContextCache screens[kCachedScreens];
    ContextCache uncached;
    Stipples default_stipples{};
    HatchTile tiles[kHatchRowCount]{};
    POINT current_point{};
};

DrawState& draw_state();

// A window's palette, looked up only when a colour has to be converted: most loads find their
// colours converted already, and the lookup walks the window's parents.
class PaletteOf {
public:
    explicit PaletteOf(WINDOW win) : win_{win} {}
    PALETTE get();

private:
    WINDOW win_;
    PALETTE palette_ = nullptr;
    bool found_ = false;
};

// The cache of the current screen's drawing context.
ContextCache& context_cache();
// The cache of an X screen's drawing context.
ContextCache& context_cache(int screen);
// The context of the screen was just made: GXcopy, black on white, no dashes, no clip.
void reset_context_cache(int screen, unsigned long black, unsigned long white);
// The context now draws black on white: the foreground and background caches say so.
void reset_pixel_caches(ContextCache& cache, unsigned long black, unsigned long white);
// The conversions of the pixel caches, with the palette looked up only for a conversion.
unsigned long fg_pixel(PaletteOf& palette, COLOR color);
unsigned long bg_pixel(PaletteOf& palette, COLOR color);
// The pixel of the window's XOR colour, converted only when it changed.
unsigned long xor_pixel(PaletteOf& palette, COLOR color);
// The current screen's context had its colours, fill or line attributes changed by other
// means than loading a tool, or a pixel cache converted anew: the next load must be made.
void forget_tool();
// The same for every screen, and the palettes found for windows, when palettes change.
void forget_tools();
// A destroyed window's address may come back: no context may still claim to hold its clip or
// its tools.
void forget_window(WINDOW win);

}  // namespace zeb
