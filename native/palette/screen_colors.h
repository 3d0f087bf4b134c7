// What colour conversion knows about each screen: its colormap and visual, the cells of a
// shared colormap that the toolkit holds and that other clients hold, and the channel tables
// of a direct visual. Every palette of a screen shares them.
#pragma once

#include <X11/Xlib.h>

#include "zeb/types.h"

namespace zeb {

// A colour cell of a shared colormap: the colour the toolkit put there, and how many palette
// entries count on it. 0 means the toolkit holds no reference to the cell.
struct Cell {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
    int references;
};

constexpr unsigned char kLinearChannels = 0x1;

// The channels of a TrueColor or DirectColor visual, red, green and blue in this order.
struct TrueColorTables {
    unsigned char read[3][256];    // component value to 8-bit intensity
    unsigned short write[3][256];  // 8-bit intensity to the component's part of a pixel
    int shift[3];                  // of the component's lowest bit in a pixel
    unsigned char flags;           // kLinearChannels: 8 bits each, value j is intensity j
};

struct ColormapInfo {
    Colormap colormap;
    Visual* visual;
    int visual_class;  // StaticGray (0) to DirectColor (5)
    int depth;
    int screen_number;
    bool own_colormap;  // made here, for DirectColor; freed with the screen
};

// A pixel that XAllocColor gave on a static visual, remembered so that the colour costs no
// second round trip.
struct StaticPixel {
    COLOR key;  // 0xRRGGBB with kStaticPixelUsed; 0 for a free slot
    unsigned long pixel;
};

struct ScreenColorInfo {
    int foreign_count;  // cells found allocated by other clients; 0 until probed
    XColor* foreign;
    Cell* cells;  // GrayScale and PseudoColor: one per pixel below the palette capacity
    int cell_count;
    TrueColorTables* true_color;
    ColormapInfo* colormap;
    COLOR clut[256];  // filled by zebki_palet_get_clut
    StaticPixel* static_pixels;
};

// That of the current screen; NULL until the first palette, which makes the default
// screen's record current in single-screen mode.
extern ScreenColorInfo* zeb_current_screen_color_info;

// The record of the default screen, which becomes current when none is.
ScreenColorInfo* default_screen_colors();
// A new, empty record from zebv_mem_zalloc; NULL when memory fails.
ScreenColorInfo* zebki_get_new_screen_color_info();
// Frees what the record holds, and the record unless it is the default screen's; NULL is
// ignored.
void zebki_free_screen_color_info(ScreenColorInfo* info);

// The screen's colormap information, made on first use: the root visual, and its default
// colormap or, for DirectColor, a colormap of its own with every cell writable. NULL when
// memory fails.
ColormapInfo* colormap_info(ScreenColorInfo& info);
// The cell table of a shared colormap, made on first use with the cells of other clients
// probed; false when memory fails.
bool ensure_cells(ScreenColorInfo& info, int capacity);
// The channel tables of a direct visual, made on first use; NULL when memory fails.
TrueColorTables* true_color_tables(ScreenColorInfo& info);

}  // namespace zeb
