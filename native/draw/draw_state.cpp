#include "native/draw/draw_state.h"

#include <X11/X.h>

#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "native/palette/color_pixel.h"

namespace {

using zeb::DrawState;

constexpr COLOR kBlack = 0x000000;
constexpr COLOR kWhite = 0xFFFFFF;

void init_draw_state(DrawState& state)
{
    state = DrawState{};
    state.gc_function = GXcopy;
    state.xor_.color = zeb::kNoColor;
    for (zeb::HatchTile& tile : state.tiles) {
        tile.foreground = zeb::kNoColor;
        tile.background = zeb::kNoColor;
        tile.screen = -1;
    }
}

constinit zeb::ModuleContext<DrawState, init_draw_state> draw_context;

}  // namespace

namespace zeb {

DrawState& draw_state()
{
    return draw_context.get();
}

POINT& current_point()
{
    return draw_context->current_point;
}

void reset_pixel_caches(DrawState& state, unsigned long black, unsigned long white)
{
    state.fore = {kBlack, black};
    state.back = {kWhite, white};
}

namespace {

// Converts the colour only when it differs from the one the cache holds.
unsigned long cached_pixel(CachedPixel& cache, PALETTE palette, COLOR color)
{
    if (color != cache.color) {
        cache.pixel = zebki_palet_color_to_pixel(palette, color);
        cache.color = color;
    }
    return cache.pixel;
}

}  // namespace

unsigned long zebki_dwin_fg_pixel(PALETTE palette, COLOR color)
{
    return cached_pixel(draw_context.get().fore, palette, color);
}

unsigned long zebki_dwin_bg_pixel(PALETTE palette, COLOR color)
{
    return cached_pixel(draw_context.get().back, palette, color);
}

unsigned long xor_pixel(PALETTE palette, COLOR color)
{
    return cached_pixel(draw_context.get().xor_, palette, color);
}

WindowRecord* live_window(WINDOW win)
{
    WindowRecord* w = record(win);
    if (!live::contains(w, live::Kind::window) || w->head.magic != WINDOW_MAGIC)
        return nullptr;
    return w;
}

}  // namespace zeb
