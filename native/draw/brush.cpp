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
    if (WindowRecord* w = live_window(win))
        zebki_dwin_brush(*w);
}

void zebki_dwin_brush(WindowRecord& w)
{
    const CBRUSH& brush = w.tools.brush;
    // The figures neither fill nor outline with these.
    if (brush.pattern == PATTERN_NONE || brush.pattern == PATTERN_HOLLOW)
        return;
    if (hatch_bits(brush.pattern) != nullptr)
        return zebki_dwin_tile_brush(w);

    // Every other pattern fills solid.
    GcRef gc = zebki_dwin_get_draw_gc(w);
    if (gc == nullptr)
        return;
    const WINDOW win = handle(&w);
    const bool xor_mode = w.tools.mode == DRAW_MODE_XOR;
    const LoadedTool tool{
        LoadedTool::Kind::brush,          win, brush.pattern, 0, 0, brush.color, 0,
        xor_mode ? w.xor_color : kNoColor};
    if (context_cache().tool == tool)
        return;
    PaletteOf palette{win};
    XGCValues values{};
    values.foreground = fg_pixel(palette, brush.color);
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
    if (xor_mode)
        values.foreground ^= xor_pixel(palette, w.xor_color);
    XChangeGC(zeb_display, gc, mask, &values);
    context_cache().tool = tool;
}

void zebki_dwin_tile_brush(WINDOW win)
{
    if (WindowRecord* w = live_window(win))
        zebki_dwin_tile_brush(*w);
}

void zebki_dwin_tile_brush(WindowRecord& w)
{
    GcRef gc = zebki_dwin_get_draw_gc(w);
    const int pattern = w.tools.brush.pattern;
    const Bitmap* bits = hatch_bits(pattern);
    if (gc == nullptr || bits == nullptr)
        return;

    const WINDOW win = handle(&w);
    const COLOR foreground = w.tools.brush.color;
    const COLOR background = w.tools.back_color;
    // The XOR colour does not apply to tiles.
    const LoadedTool tool{
        LoadedTool::Kind::brush, win, pattern, 0, 0, foreground, background, kNoColor};
    if (context_cache().tool == tool)
        return;
    HatchTile& tile = draw_state().tiles[pattern];
    if (tile.pixmap != 0 && tile.foreground == foreground && tile.background == background &&
        tile.screen == zeb_screen) {
        set_tile(gc, tile.pixmap);
        context_cache().tool = tool;
        return;
    }

    PaletteOf palette{win};
    const unsigned long fg = fg_pixel(palette, foreground);
    const unsigned long bg = bg_pixel(palette, background);
    if (tile.pixmap != 0)
        XFreePixmap(zeb_display, tile.pixmap);
    tile.pixmap = 0;
    // Xlib reads the bits and never writes them.
    auto* data = reinterpret_cast<char*>(const_cast<unsigned char*>(bits->data()));
    const XResourceId pixmap =
        XCreatePixmapFromBitmapData(zeb_display, tile_drawable(w), data, kPatternSize, kPatternSize,
                                    fg, bg, static_cast<unsigned int>(zeb_depth));
    ZEB_REQUIRE(pixmap != 0, 0x0034A024);
    tile = HatchTile{foreground, background, pixmap, zeb_screen};
    set_tile(gc, pixmap);
    context_cache().tool = tool;
}

}  // namespace zeb
