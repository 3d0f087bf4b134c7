#include "native/draw/draw_state.h"

#include <utility>

#include <X11/Xlib.h>

#include "core/memory/module_context.h"
#include "native/palette/color_pixel.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/palette.h"

namespace {

using zeb::CachedPixel;
using zeb::ContextCache;
using zeb::DrawState;

constexpr COLOR kBlack = 0x000000;
constexpr COLOR kWhite = 0xFFFFFF;

constexpr zeb::CachedPixels kNoPixels{{zeb::kNoColor, 0}, {zeb::kNoColor, 0}};

// A cache that knows nothing, so that every value is sent.
constexpr ContextCache kUnknown{zeb::kNoFunction, kNoPixels,         kNoPixels, kNoPixels, nullptr,
                                nullptr,          zeb::LoadedTool{}, nullptr,   nullptr,   nullptr};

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

// Whether the current screen gives every colour a pixel of its own that never changes.
bool fixed_pixels()
{
    if (zeb_display == nullptr)
        return false;
    const int c_class = DefaultVisual(zeb_display, zeb_screen)->c_class;
    return c_class == TrueColor || c_class == StaticColor || c_class == StaticGray;
}

// Converts the colour only when it differs from both that the role holds. A new pixel may
// differ from what the loaded tool was loaded with, so the tool is forgotten.
template <typename Palette>
unsigned long cached_pixel(zeb::CachedPixels ContextCache::*role, Palette&& palette, COLOR color)
{
    ContextCache& cache = zeb::context_cache();
    zeb::CachedPixels& cached = cache.*role;
    if (color == cached.newer.color)
        return cached.newer.pixel;
    if (color == cached.older.color) {
        std::swap(cached.newer, cached.older);
        return cached.newer.pixel;
    }
    // Where colours take cells of a colour map, converting one may store into a cell that the
    // older pixel names, so only the colour converted now is known.
    cached.older = fixed_pixels() ? cached.newer : CachedPixel{zeb::kNoColor, 0};
    cached.newer = {color, zeb::zebki_palet_color_to_pixel(palette(), color)};
    cache.tool = zeb::LoadedTool{};
    return cached.newer.pixel;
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
    cache.fore = {{kBlack, black}, kNoPixels.older};
    cache.back = {{kWhite, white}, kNoPixels.older};
    cache.tool = LoadedTool{};
}

PALETTE PaletteOf::get()
{
    if (found_)
        return palette_;
    ContextCache& cache = context_cache();
    const PALETTE default_palette = *zebv_get_default_palette_ptr();
    if (cache.palette_win != win_ || cache.default_palette != default_palette) {
        cache.palette = zebv_vobj_get_palet(win_);
        cache.palette_win = win_;
        cache.default_palette = default_palette;
    }
    palette_ = cache.palette;
    found_ = true;
    return palette_;
}

unsigned long zebki_dwin_fg_pixel(PALETTE palette, COLOR color)
{
    return cached_pixel(
        &ContextCache::fore, [=] { return palette; }, color);
}

unsigned long zebki_dwin_bg_pixel(PALETTE palette, COLOR color)
{
    return cached_pixel(
        &ContextCache::back, [=] { return palette; }, color);
}

unsigned long fg_pixel(PaletteOf& palette, COLOR color)
{
    return cached_pixel(
        &ContextCache::fore, [&] { return palette.get(); }, color);
}

unsigned long bg_pixel(PaletteOf& palette, COLOR color)
{
    return cached_pixel(
        &ContextCache::back, [&] { return palette.get(); }, color);
}

unsigned long xor_pixel(PaletteOf& palette, COLOR color)
{
    return cached_pixel(
        &ContextCache::xor_, [&] { return palette.get(); }, color);
}

void forget_tool()
{
    context_cache().tool = LoadedTool{};
}

void forget_tools()
{
    for (ContextCache& cache : draw_context->screens) {
        cache.tool = LoadedTool{};
        cache.palette_win = nullptr;
    }
}

void forget_window(WINDOW win)
{
    for (ContextCache& cache : draw_context->screens) {
        if (cache.last_win == win)
            cache.last_win = nullptr;
        if (cache.tool.win == win)
            cache.tool = LoadedTool{};
        if (cache.palette_win == win)
            cache.palette_win = nullptr;
    }
}

}  // namespace zeb
