#include "native/draw/draw_state.h"

#include <X11/Xlib.h>

#include "core/memory/module_context.h"
#include "native/palette/color_pixel.h"
#include "xm/app/startup.h"

namespace {

using zeb::ContextCache;
using zeb::DrawState;

constexpr COLOR kBlack = 0x000000;
constexpr COLOR kWhite = 0xFFFFFF;

// A cache that knows nothing, so that every value is sent.
constexpr ContextCache kUnknown{
    zeb::kNoFunction, {zeb::kNoColor, 0}, {zeb::kNoColor, 0}, {zeb::kNoColor, 0}, nullptr, nullptr};

void init_draw_state(DrawState& state)
{
    state = DrawState{};
    for (ContextCache& cache : state.screens)
        cache = kUnknown;
    state.uncached = kUnknown;
    for (zeb::HatchTile& tile : state.tiles) {
        tile.foreground = zeb::kNoColor;
        tile.background = zeb::kNoColor;
        tile.screen = -1;
    }
}

constinit zeb::ModuleContext<DrawState, init_draw_state> draw_context;

// Converts the colour only when it differs from the one the cache holds.
unsigned long cached_pixel(zeb::CachedPixel& cache, PALETTE palette, COLOR color)
{
    if (color != cache.color) {
        cache.pixel = zeb::zebki_palet_color_to_pixel(palette, color);
        cache.color = color;
    }
    return cache.pixel;
}

}  // namespace

namespace zeb {

DrawState& draw_state()
{
    return draw_context.get();
}

ContextCache& context_cache(int screen)
{
    DrawState& state = draw_context.get();
    if (screen >= 0 && screen < kCachedScreens)
        return state.screens[screen];
    // The shared stand-in remembers nothing from one call to the next.
    state.uncached = kUnknown;
    return state.uncached;
}

ContextCache& context_cache()
{
    return context_cache(zeb_screen);
}

POINT& current_point()
{
    return draw_context->current_point;
}

void reset_context_cache(int screen, unsigned long black, unsigned long white)
{
    ContextCache& cache = context_cache(screen);
    cache = kUnknown;
    cache.function = GXcopy;
    reset_pixel_caches(cache, black, white);
}

void reset_pixel_caches(ContextCache& cache, unsigned long black, unsigned long white)
{
    cache.fore = {kBlack, black};
    cache.back = {kWhite, white};
}

unsigned long zebki_dwin_fg_pixel(PALETTE palette, COLOR color)
{
    return cached_pixel(context_cache().fore, palette, color);
}

unsigned long zebki_dwin_bg_pixel(PALETTE palette, COLOR color)
{
    return cached_pixel(context_cache().back, palette, color);
}

unsigned long xor_pixel(PALETTE palette, COLOR color)
{
    return cached_pixel(context_cache().xor_, palette, color);
}

void forget_clip_of(WINDOW win)
{
    for (ContextCache& cache : draw_context->screens) {
        if (cache.last_win == win)
            cache.last_win = nullptr;
    }
}

}  // namespace zeb
