// The X part of a palette: the screen it was made for and, on a colormap of shared cells, the
// pixel that each palette entry has been given.
#pragma once

#include "core/palette/palette.h"
#include "native/palette/screen_colors.h"

namespace zeb {

constexpr long kNoPixel = -1;

struct EntryPixel {
    long pixel;    // kNoPixel until the entry's colour is first asked for
    bool counted;  // the pixel holds a reference on its cell, to be released with the palette
};

struct NativePalette {
    ColormapInfo* colormap;
    EntryPixel* pixels;  // one per palette entry on GrayScale and PseudoColor, else NULL
    int screen;          // the window-creation screen when the palette was made
    ScreenColorInfo* screen_colors;
};

// The palette record and its X part, for a live palette that has one.
struct NativeView {
    PaletteRecord* palette;
    NativePalette* native;
};
NativeView native_view(PALETTE palette);

}  // namespace zeb
