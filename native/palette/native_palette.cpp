// The X part of palettes: made for the window-creation screen, filled with colours by type,
// and given back with the cells it holds.
#include "native/palette/native_palette.h"

#include <algorithm>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/palette/cube_colors.h"
#include "core/window/record.h"
#include "native/draw/draw_state.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "zeb/memory.h"
#include "zeb/palette.h"

namespace {

using zeb::ColormapInfo;
using zeb::NativePalette;
using zeb::PaletteRecord;
using zeb::ScreenColorInfo;

constexpr MSG_ID kFailedToAllocate = 0x00510000;
// Sizes the local arrays that XQueryColors and append work on, so a capacity has to be cut to this
// limit before it is stored in a palette.
constexpr int kMaxCapacity = PALETTE_MAX_COLORS;
// The share of a shared colormap that the default palette claims from the 256-colour set.
constexpr int kSharedCubeColors = 64;

// The values of the record's type that fill_colors switches on. kNoColors has no case there, so
// such a palette stays empty and zebk_palet_create returns FALSE for it.
enum PaletteType { kNoColors, kScreenAndCube, kScreenColors, kCube16, kCube256, kScreenColors5 };

COLOR color_of(const XColor& c)
{
    // X gives 16 bits per channel, and 257 is 65535 / 255, so full scale lands exactly on 255:
    // 65535 becomes 255 and 32896 (0x8080) becomes 128. The result is 0xRRGGBB.
    return static_cast<COLOR>(c.red / 257) << 16 | static_cast<COLOR>(c.green / 257) << 8 |
           static_cast<COLOR>(c.blue / 257);
}

void append(PaletteRecord& p, const COLOR* colors, int n)
{
    // What does not fit is dropped without notice: with capacity 16 and count 10, a request for 20
    // colours adds 6. The bounds are valid only while count is at most capacity, so nothing may be
    // appended after set_whole_cube.
    n = std::clamp(n, 0, static_cast<int>(p.capacity) - static_cast<int>(p.count));
    std::copy(colors, colors + n, p.colors + p.count);
    p.count = static_cast<unsigned short>(p.count + n);
}

void append_cube(PaletteRecord& p, const COLOR* cube, int size, int n)
{
    // Reading stops at the end of the set even when n asks for more; append then cuts the rest to
    // the room left.
    append(p, cube, std::min(n, size));
}

// A direct visual shows any colour, so its palette holds the whole 256-colour set whatever
// the size of its colormap.
void set_whole_cube(PaletteRecord& p)
{
    // Does not go through append, because capacity can be smaller than the set: a direct visual
    // with 64 map entries still gets every colour. Count may then exceed capacity, which is
    // possible only here, where no entry pixels exist.
    std::copy(zeb::kCube256.begin(), zeb::kCube256.end(), p.colors);
    p.count = static_cast<unsigned short>(zeb::kCube256.size());
}

// The colours of pixels 0 to capacity - 1 of the screen's colormap.
void append_colormap(PaletteRecord& p, const ColormapInfo& map)
{
    XColor colors[kMaxCapacity] = {};
    // XQueryColors takes the wanted pixel from each element, so all of them are set before the one
    // request. In an empty palette, entry i then holds the colour of pixel i.
    for (int i = 0; i < p.capacity; ++i)
        colors[i].pixel = static_cast<unsigned long>(i);
    XQueryColors(zeb_display, map.colormap, colors, p.capacity);
    COLOR rgb[kMaxCapacity];
    std::transform(colors, colors + p.capacity, rgb, color_of);
    append(p, rgb, p.capacity);
}

void append_foreign(PaletteRecord& p, const ScreenColorInfo& info)
{
    COLOR rgb[kMaxCapacity];
    // When no foreign cells were recorded the count is 0 and the copy does nothing, so the NULL
    // array is not read.
    const int n = std::min(info.foreign_count, kMaxCapacity);
    std::transform(info.foreign, info.foreign + n, rgb, color_of);
    append(p, rgb, n);
}

bool is_static(int visual_class)
{
    return visual_class == StaticGray || visual_class == StaticColor;
}
bool is_shared(int visual_class)
{
    return visual_class == GrayScale || visual_class == PseudoColor;
}

// Fills the palette's colours by its type; false when the type gives none.
bool fill_colors(PaletteRecord& p, const ScreenColorInfo& info, const ColormapInfo& map)
{
    const int cube_room = static_cast<int>(zeb::kCube256.size());
    switch (p.type) {
        case kScreenAndCube:
            if (is_static(map.visual_class)) {
                append_colormap(p, map);
            } else if (is_shared(map.visual_class)) {
                append_foreign(p, info);
                // The cube gets only what the foreign colours leave, and at most 64 entries. With
                // capacity 128, 100 foreign cells leave room for 28 cube colours, while 20 foreign
                // cells leave 108, cut to 64.
                const int room = std::max(0, p.capacity - info.foreign_count);
                append_cube(p, zeb::kCube256.data(), cube_room, std::min(kSharedCubeColors, room));
            } else {
                set_whole_cube(p);
            }
            return true;
        case kScreenColors:
        case kScreenColors5:
            if (is_static(map.visual_class))
                append_colormap(p, map);
            else if (is_shared(map.visual_class))
                append_foreign(p, info);
            else
                set_whole_cube(p);
            return true;
        case kCube16:
            append_cube(p, zeb::kCube16.data(), static_cast<int>(zeb::kCube16.size()), 16);
            return true;
        case kCube256:
            append_cube(p, zeb::kCube256.data(), cube_room, cube_room);
            return true;
        default:
            return false;
    }
}

// The shared tables of the screen that palettes of its class need; a palette of a shared
// colormap also gets its entry pixels. A failure leaves the palette without them.
void prepare_tables(NativePalette& n, ScreenColorInfo& info, int capacity)
{
    const int visual_class = n.colormap->visual_class;
    if (is_shared(visual_class)) {
        const auto size = static_cast<unsigned long>(capacity) * sizeof(zeb::EntryPixel);
        // Sized by capacity rather than count, since the palette has no colours yet when this
        // runs.
        n.pixels = static_cast<zeb::EntryPixel*>(zebv_mem_alloc(size));
        if (n.pixels != nullptr)
            std::fill_n(n.pixels, capacity, zeb::EntryPixel{zeb::kNoPixel, false});
        // The test for the entry pixels comes first, so a palette without them does not start the
        // probing of the screen.
        if (n.pixels == nullptr || !zeb::ensure_cells(info, capacity))
            ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
    } else if (visual_class == TrueColor || visual_class == DirectColor) {
        // The tables stay with the screen record and are reached through it, so the palette keeps
        // no pointer of its own.
        if (zeb::true_color_tables(info) == nullptr)
            ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
    }
}

int screen_or_first(int handle)
{
    // A handle of 0 compares equal to screen 1, so a palette made before any screen handle was set
    // matches a window of the first screen.
    return handle == 0 ? 1 : handle;
}

}  // namespace

namespace zeb {

NativeView native_view(PALETTE palette)
{
    PaletteRecord* p = live_palette(palette);
    // Both members are NULL if either is missing, so callers need to test only native.
    if (p == nullptr || p->native == nullptr)
        return NativeView{nullptr, nullptr};
    return NativeView{p, p->native};
}

}  // namespace zeb

extern "C" {

ZEB_API BOOLEAN zebk_palet_create(PALETTE palette)
{
    PaletteRecord* p = zeb::live_palette(palette);
    if (p == nullptr || zeb_display == nullptr)
        return FALSE;
    auto* n = static_cast<NativePalette*>(zebv_mem_zalloc(sizeof(NativePalette)));
    if (n == nullptr) {
        ZEB_REPORT(palette, SEV_ERROR, kFailedToAllocate);
        return FALSE;
    }
    // Gives the screen switch below a current record to start from. The switch may change it,
    // which is why it is read and tested again afterwards.
    if (zeb::zeb_current_screen_color_info == nullptr)
        zeb::zeb_current_screen_color_info = zeb::default_screen_colors();
    n->screen = zeb::zeb_current_creation_screen_handle;
    // Must come before colormap_info, which reads the depth, visual and colormap of whichever
    // screen is current.
    zeb::zebxi_set_screen_from_handle(n->screen);
    ScreenColorInfo* info = zeb::zeb_current_screen_color_info;
    if (info == nullptr)
        info = zeb::zeb_current_screen_color_info = zeb::default_screen_colors();
    n->screen_colors = info;
    n->colormap = zeb::colormap_info(*info);
    // The X part is not yet attached to the palette, so freeing it is the only cleanup. The
    // colormap information stays with the screen record.
    if (n->colormap == nullptr || n->colormap->visual_class > DirectColor) {
        zebv_mem_free(n);
        ZEB_REPORT(palette, SEV_ERROR, kFailedToAllocate);
        return FALSE;
    }
    const int capacity = std::min(n->colormap->visual->map_entries, kMaxCapacity);
    p->capacity = static_cast<unsigned short>(capacity);
    p->native = n;
    // Must precede fill_colors: on a shared colormap this is where the foreign cells are probed
    // that append_foreign copies. A failure is reported but does not stop the creation.
    prepare_tables(*n, *info, capacity);
    // FALSE still leaves the X part attached, so zebk_palet_destroy is needed to free it.
    return fill_colors(*p, *info, *n->colormap) ? TRUE : FALSE;
}

ZEB_API void zebk_palet_destroy(PALETTE palette)
{
    // Called before any cell goes back to the server, and also when the palette has no X part.
    zeb::forget_tools();
    const zeb::NativeView view = zeb::native_view(palette);
    if (view.native == nullptr)
        return;
    NativePalette& n = *view.native;
    ScreenColorInfo& info = *n.screen_colors;
    if (n.pixels != nullptr && info.cells != nullptr) {
        for (int i = 0; i < view.palette->count; ++i) {
            zeb::EntryPixel& entry = n.pixels[i];
            // Entries whose colour was never asked for hold no reference. The range test keeps the
            // pixel a valid index into the cell table.
            if (!entry.counted || entry.pixel < 0 || entry.pixel >= info.cell_count)
                continue;
            zeb::Cell& cell = info.cells[entry.pixel];
            // Entries of several palettes can count on one cell. At 2 references the count drops
            // to 1 and the server keeps the cell; at 1 the cell is given back to the server and
            // the count reaches 0.
            if (cell.references == 1) {
                auto pixel = static_cast<unsigned long>(entry.pixel);
                XFreeColors(zeb_display, n.colormap->colormap, &pixel, 1, 0);
                entry.pixel = zeb::kNoPixel;
            }
            if (cell.references > 0)
                --cell.references;
            entry.counted = false;
        }
    }
    // Only the palette's own memory goes. The screen record and its colormap are shared with other
    // palettes, and the loop above reads them, so the record must outlive its palettes.
    zebv_mem_free(n.pixels);
    zebv_mem_free(view.native);
    // Makes native_view report no X part from now on, so a second destroy returns early.
    view.palette->native = nullptr;
}

ZEB_API BOOLEAN zebk_palet_default(void)
{
    zeb::zebxi_set_screen_from_handle(zeb::zeb_current_creation_screen_handle);
    return zeb_display != nullptr ? TRUE : FALSE;
}

ZEB_API void zebk_palet_map_win(PALETTE palette, WINDOW win)
{
    // A window's colours may now stand for other pixels.
    zeb::forget_tools();
    const zeb::NativeView view = zeb::native_view(palette);
    if (zeb::zeb_current_screen_handle == 0 || view.native == nullptr || win == nullptr)
        return;
    const int window_screen = screen_or_first(zeb::record(win)->screen);
    // Pixel values have a meaning only on the screen they were made for, so a palette may not
    // serve a window of another one.
    ZEB_REQUIRE(window_screen == screen_or_first(view.native->screen), 0x0034C105);
}

ZEB_API void zebk_palet_add_colors(PALETTE, int, int) {}

}  // extern "C"
