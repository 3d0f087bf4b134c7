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
    state.gc_xorcolor = zeb::kNoColor;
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
    state.gc_fgcolor = kBlack;
    state.gc_fgpixel = black;
    state.gc_bgcolor = kWhite;
    state.gc_bgpixel = white;
}

unsigned long zebki_dwin_fg_pixel(PALETTE palette, COLOR color)
{
    DrawState& state = draw_context.get();
    if (color != state.gc_fgcolor) {
        state.gc_fgpixel = zebki_palet_color_to_pixel(palette, color);
        state.gc_fgcolor = color;
    }
    return state.gc_fgpixel;
}

unsigned long zebki_dwin_bg_pixel(PALETTE palette, COLOR color)
{
    DrawState& state = draw_context.get();
    if (color != state.gc_bgcolor) {
        state.gc_bgpixel = zebki_palet_color_to_pixel(palette, color);
        state.gc_bgcolor = color;
    }
    return state.gc_bgpixel;
}

unsigned long xor_pixel(PALETTE palette, COLOR color)
{
    DrawState& state = draw_context.get();
    if (color != state.gc_xorcolor) {
        state.gc_xorpixel = zebki_palet_color_to_pixel(palette, color);
        state.gc_xorcolor = color;
    }
    return state.gc_xorpixel;
}

WindowRecord* live_window(WINDOW win)
{
    WindowRecord* w = record(win);
    if (!live::contains(w, live::Kind::window) || w->head.magic != WINDOW_MAGIC)
        return nullptr;
    return w;
}

}  // namespace zeb
