// Loading a window's brush into the drawing context: a solid colour, or the tile of a
// hatched pattern in the brush and back colours.
#include <X11/Xlib.h>

#include "core/error/report.h"
#include "native/draw/draw_state.h"
#include "native/draw/figure.h"
#include "native/draw/one_bit.h"
#include "xm/app/startup.h"
#include "zeb/app.h"

namespace zeb {
namespace {

// A tile only has to be made on the right screen: the root window stands in for a window that
// has no drawable yet.
Drawable tile_drawable(const WindowRecord& w)
{
    const XResourceId drawable = window_drawable(w);
    return drawable != 0 ? drawable : RootWindow(zeb_display, zeb_screen);
}

void set_tile(GcRef gc, XResourceId tile)
{
    XGCValues values{};
    values.fill_style = FillTiled;
    values.tile = tile;
    XChangeGC(zeb_display, gc, GCFillStyle | GCTile, &values);
}

}  // namespace

void zebki_dwin_brush(WINDOW win)
{
    WindowRecord* w = live_window(win);
    if (w == nullptr)
        return;
    const CBRUSH& brush = w->tools.brush;
    // The figures neither fill nor outline with these.
    if (brush.pattern == PATTERN_NONE || brush.pattern == PATTERN_HOLLOW)
        return;
    if (hatch_bits(brush.pattern) != nullptr)
        return zebki_dwin_tile_brush(win);

    // Every other pattern fills solid.
    GcRef gc = zebki_dwin_get_draw_gc(win);
    if (gc == nullptr)
        return;
    const PALETTE palette = zebv_vobj_get_palet(win);
    XGCValues values{};
    values.foreground = zebki_dwin_fg_pixel(palette, brush.color);
    values.fill_style = FillSolid;
    unsigned long mask = GCForeground | GCFillStyle;
    if (zeb_depth == 1) {
        const XResourceId stipple = stipple_of(one_bit_grey(win, brush.color));
        if (stipple != 0) {
            values.fill_style = FillOpaqueStippled;
            values.stipple = stipple;
            mask |= GCStipple;
        }
        values.background = background_for(values.foreground);
        mask |= GCBackground;
    }
    if (w->tools.mode == DRAW_MODE_XOR)
        values.foreground ^= xor_pixel(palette, w->xor_color);
    XChangeGC(zeb_display, gc, mask, &values);
}

void zebki_dwin_tile_brush(WINDOW win)
{
    WindowRecord* w = live_window(win);
    GcRef gc = w != nullptr ? zebki_dwin_get_draw_gc(win) : nullptr;
    const int pattern = w != nullptr ? w->tools.brush.pattern : -1;
    const Bitmap* bits = hatch_bits(pattern);
    if (gc == nullptr || bits == nullptr)
        return;

    const COLOR foreground = w->tools.brush.color;
    const COLOR background = w->tools.back_color;
    HatchTile& tile = draw_state().tiles[pattern];
    if (tile.pixmap != 0 && tile.foreground == foreground && tile.background == background &&
        tile.screen == zeb_screen)
        return set_tile(gc, tile.pixmap);

    const PALETTE palette = zebv_vobj_get_palet(win);
    const unsigned long fg = zebki_dwin_fg_pixel(palette, foreground);
    const unsigned long bg = zebki_dwin_bg_pixel(palette, background);
    if (tile.pixmap != 0)
        XFreePixmap(zeb_display, tile.pixmap);
    tile.pixmap = 0;
    // Xlib reads the bits and never writes them.
    auto* data = reinterpret_cast<char*>(const_cast<unsigned char*>(bits->data()));
    const XResourceId pixmap =
        XCreatePixmapFromBitmapData(zeb_display, tile_drawable(*w), data, kPatternSize,
                                    kPatternSize, fg, bg, static_cast<unsigned int>(zeb_depth));
    ZEB_REQUIRE(pixmap != 0, 0x0034A024);
    tile = HatchTile{foreground, background, pixmap, zeb_screen};
    set_tile(gc, pixmap);
}

}  // namespace zeb
