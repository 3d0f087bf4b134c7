// Colours to pixels on every visual class, and the palette's visual as the image code sees it.
#include "native/palette/color_pixel.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/error/report.h"
#include "core/palette/color_match.h"
#include "native/palette/channel_masks.h"
#include "native/palette/native_palette.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "zeb/memory.h"
#include "zeb/palette.h"

namespace {

using zeb::Cell;
using zeb::ColormapInfo;
using zeb::NativePalette;
using zeb::PaletteRecord;
using zeb::ScreenColorInfo;

// Converts 24-bit colours to X pixels and describes a palette's visual to callers. The visual
// class picks the way: static visuals ask the server and remember its answer per screen, shared
// colormaps hand out reference-counted cells and remember a pixel per palette entry, and direct
// visuals compute the pixel from masks or tables. Except on direct and one-bit visuals, a colour
// is first replaced by the nearest one in the palette. The cell table, remembered static pixels
// and lookup table belong to the screen's colour information, so palettes that share it affect one
// another.
constexpr MSG_ID kNoColorsToShare = 0x00737923;
constexpr MSG_ID kColorNotAllocated = 0x00737924;
// A foreign colour farther than this in any 16-bit channel is no stand-in.
constexpr long kForeignReach = 32767;
constexpr COLOR kRgb = 0xFFFFFF;
// A bit above the 24 colour bits, so that remembered black has key 0x1000000 and differs from the
// 0 of an empty slot.
constexpr COLOR kStaticPixelUsed = COLOR{1} << 24;
constexpr unsigned long kStaticPixelSlots = 1024;
constexpr unsigned long kStaticPixelProbes = 16;

struct Rgb {
    int red;
    int green;
    int blue;
};

Rgb rgb_of(COLOR color)
{
    return Rgb{zeb::red_of(color), zeb::green_of(color), zeb::blue_of(color)};
}

// Multiplying by 257 spreads 0..255 exactly over X's 0..65535: 255 gives 65535 and 128 gives
// 32896. Dividing by 257 gets the 8-bit value back, as the lookup table code does.
XColor x_color(Rgb c)
{
    XColor x{};
    x.red = static_cast<unsigned short>(c.red * 257);
    x.green = static_cast<unsigned short>(c.green * 257);
    x.blue = static_cast<unsigned short>(c.blue * 257);
    x.flags = DoRed | DoGreen | DoBlue;
    return x;
}

unsigned long white(const ColormapInfo& map)
{
    return WhitePixel(zeb_display, map.screen_number);
}

unsigned long black(const ColormapInfo& map)
{
    return BlackPixel(zeb_display, map.screen_number);
}

// The colour the palette holds nearest to the colour; the colour itself for an empty palette.
COLOR palette_color(const PaletteRecord& p, PALETTE palette, COLOR rgb, int* index)
{
    *index = zebv_palet_find_rgb_pos(palette, rgb, nullptr);
    // The mask drops any bits stored above the colour, which would otherwise get into the static
    // pixel key.
    return *index >= 0 ? p.colors[*index] & kRgb : rgb;
}

// The slot that remembers the pixel of the colour, or a free one for it; NULL when the
// colour's neighbourhood is full or memory fails, and then nothing is remembered.
zeb::StaticPixel* static_pixel_slot(ScreenColorInfo& info, COLOR rgb)
{
    if (info.static_pixels == nullptr) {
        // The table is made on first use, and its zeroed memory is what marks all slots as empty.
        info.static_pixels = static_cast<zeb::StaticPixel*>(
            zebv_mem_zalloc(kStaticPixelSlots * sizeof(zeb::StaticPixel)));
        if (info.static_pixels == nullptr)
            return nullptr;
    }
    const COLOR key = rgb | kStaticPixelUsed;
    const auto hash = static_cast<unsigned long>((rgb * 0x9E3779B1U) >> 12);
    for (unsigned long probe = 0; probe < kStaticPixelProbes; ++probe) {
        zeb::StaticPixel& slot = info.static_pixels[(hash + probe) % kStaticPixelSlots];
        // The caller tells the two cases apart by the key: 0 means the slot is still to be filled.
        // Stopping at the first empty slot is right only while single slots are never emptied; a
        // gap would hide colours stored further along.
        if (slot.key == key || slot.key == 0)
            return &slot;
    }
    return nullptr;
}

// StaticGray and StaticColor: the server knows the nearest cell; it is asked once per colour.
unsigned long static_pixel(const PaletteRecord& p, const NativePalette& n, PALETTE palette,
                           COLOR rgb)
{
    int index = -1;
    rgb = palette_color(p, palette, rgb, &index);
    // The lookup uses the palette's colour rather than the requested one, so requests that snap to
    // the same entry share one slot and one question to the server.
    zeb::StaticPixel* slot = static_pixel_slot(*n.screen_colors, rgb);
    if (slot != nullptr && slot->key != 0)
        return slot->pixel;
    XColor x = x_color(rgb_of(rgb));
    if (XAllocColor(zeb_display, n.colormap->colormap, &x) == 0) {
        ZEB_REPORT(palette, SEV_WARNING, kColorNotAllocated);
        return white(*n.colormap);
    }
    // Filled only after success, so a colour the server refused is asked for again next time.
    if (slot != nullptr)
        *slot = zeb::StaticPixel{rgb | kStaticPixelUsed, x.pixel};
    return x.pixel;
}

// The largest difference in any single channel, in 8-bit steps: (10, 20, 30) against (12, 20, 25)
// gives 5. Palette tolerances are compared in this unit.
int cell_distance(const Cell& cell, Rgb c)
{
    return std::max(
        {std::abs(cell.red - c.red), std::abs(cell.green - c.green), std::abs(cell.blue - c.blue)});
}

struct Nearest {
    int pixel;  // -1 when no cell is held
    int distance;
};

// Of the cells the toolkit holds, the first of the nearest.
Nearest nearest_held_cell(const ScreenColorInfo& info, Rgb c)
{
    Nearest best{-1, INT_MAX};
    for (int pixel = 0; info.cells != nullptr && pixel < info.cell_count; ++pixel) {
        const Cell& cell = info.cells[pixel];
        // A cell without references is not held, so its recorded colour says nothing about what
        // the colormap contains now.
        if (cell.references == 0)
            continue;
        const int d = cell_distance(cell, c);
        if (d < best.distance)
            best = Nearest{pixel, d};
    }
    return best;
}

// The nearest cell that other clients hold, used without a reference; white without any.
unsigned long nearest_foreign(const ScreenColorInfo& info, const ColormapInfo& map, PALETTE palette,
                              Rgb c)
{
    if (info.foreign_count == 0) {
        ZEB_REPORT(palette, SEV_WARNING, kNoColorsToShare);
        return white(map);
    }
    const XColor want = x_color(c);
    // The limit doubles as the starting best, and the comparison is strict. An 8-bit difference of
    // 127 is 32639 and still qualifies; 128 is 32896 and leaves white as the answer.
    long best = kForeignReach;
    unsigned long pixel = white(map);
    for (int i = 0; i < info.foreign_count; ++i) {
        const XColor& f = info.foreign[i];
        const long d =
            std::max({std::labs(long{f.red} - want.red), std::labs(long{f.green} - want.green),
                      std::labs(long{f.blue} - want.blue)});
        if (d < best) {
            best = d;
            pixel = f.pixel;
        }
    }
    return pixel;
}

// A pixel for a colour on a shared colormap, and whether it holds a reference on its cell.
struct Allocation {
    unsigned long pixel;
    // When true, one of the references in the cell's count belongs to whoever keeps this pixel;
    // when false, there is nothing to give back for it.
    bool counted;
};

// Shares a held cell of the very colour, else allocates one, else shares a held cell within
// the tolerance, else borrows the nearest cell of another client. The toolkit holds one
// server reference per cell it counts on.
Allocation allocate_cell(const PaletteRecord& p, const NativePalette& n, PALETTE palette, Rgb c)
{
    ScreenColorInfo& info = *n.screen_colors;
    Display* display = zeb_display;
    const Colormap colormap = n.colormap->colormap;
    const Nearest held = nearest_held_cell(info, c);
    // An exact match needs only a higher count, with no request to the server.
    if (held.pixel >= 0 && held.distance == 0) {
        ++info.cells[held.pixel].references;
        return Allocation{static_cast<unsigned long>(held.pixel), true};
    }
    XColor x = x_color(c);
    if (XAllocColor(display, colormap, &x) != 0) {
        // Without a cell table there is nowhere to count, so the pixel goes out uncounted.
        if (info.cells == nullptr)
            return Allocation{x.pixel, false};
        if (x.pixel < static_cast<unsigned long>(info.cell_count)) {
            Cell& cell = info.cells[x.pixel];
            if (cell.references == 0) {
                // The requested colour is recorded, not the one the server may have rounded to, so
                // the next request for it finds an exact match.
                cell = Cell{static_cast<unsigned char>(c.red), static_cast<unsigned char>(c.green),
                            static_cast<unsigned char>(c.blue), 1};
            } else {
                // Exact matches returned earlier, so here the server has answered with a cell
                // already recorded under another colour. Its additional server reference is
                // returned at once, keeping one per cell however high the local count goes.
                ++cell.references;
                XFreeColors(display, colormap, &x.pixel, 1, 0);
            }
            return Allocation{x.pixel, true};
        }
        // A cell beyond the table could never be released: give it back at once.
        XFreeColors(display, colormap, &x.pixel, 1, 0);
    }
    // Strictly below the tolerance: with 10, a distance of 9 is shared and 10 is not. This is also
    // tried after a pixel beyond the table was given back.
    if (held.pixel >= 0 && held.distance < p.tolerance) {
        ++info.cells[held.pixel].references;
        return Allocation{static_cast<unsigned long>(held.pixel), true};
    }
    return Allocation{nearest_foreign(info, *n.colormap, palette, c), false};
}

// GrayScale and PseudoColor: each palette entry is given a pixel when its colour is first
// asked for, and keeps it until the palette goes.
unsigned long entry_pixel(const PaletteRecord& p, NativePalette& n, PALETTE palette, int index)
{
    zeb::EntryPixel& entry = n.pixels[index];
    if (entry.pixel != zeb::kNoPixel)
        return static_cast<unsigned long>(entry.pixel);
    zeb::zebxi_set_screen_from_handle(n.screen);
    const Allocation a = allocate_cell(p, n, palette, rgb_of(p.colors[index]));
    // Whatever comes back is kept, including a borrowed or white fallback, so a colour that could
    // not be allocated is not tried again for this entry.
    entry = zeb::EntryPixel{static_cast<long>(a.pixel), a.counted};
    return a.pixel;
}

// A colour without a palette entry to keep its pixel takes no reference: a held cell within
// the tolerance, or the nearest cell of another client.
unsigned long unrecorded_pixel(const PaletteRecord& p, const NativePalette& n, PALETTE palette,
                               Rgb c)
{
    const Nearest held = nearest_held_cell(*n.screen_colors, c);
    // Raising the tolerance to at least 1 lets an exact match, distance 0, pass the strict
    // comparison even when the palette's tolerance is 0.
    if (held.pixel >= 0 && held.distance < std::max<int>(p.tolerance, 1))
        return static_cast<unsigned long>(held.pixel);
    return nearest_foreign(*n.screen_colors, *n.colormap, palette, c);
}

// Goes on past the entry lookup when the palette is empty or has no pixel array. In the second
// case rgb has already been snapped to the palette's colour.
unsigned long shared_pixel(const PaletteRecord& p, NativePalette& n, PALETTE palette, COLOR rgb)
{
    int index = -1;
    rgb = palette_color(p, palette, rgb, &index);
    if (index >= 0 && n.pixels != nullptr)
        return entry_pixel(p, n, palette, index);
    // An empty palette converts as the screen's default palette does, when that has colours.
    const PALETTE fallback = *zebv_get_default_palette_ptr();
    // Comparing with the palette itself keeps the default palette from handing the colour to
    // itself without end.
    if (fallback != palette && zebv_palet_get_ncolors(fallback) > 0)
        return zeb::zebki_palet_color_to_pixel(fallback, rgb);
    return unrecorded_pixel(p, n, palette, rgb_of(rgb));
}

unsigned long direct_pixel(const NativePalette& n, COLOR rgb)
{
    const Rgb c = rgb_of(rgb);
    const Visual& visual = *n.colormap->visual;
    if (n.colormap->depth >= 24) {
        // Copies the value into three bytes, 0x12 becoming 0x121212, so each mask picks out its
        // own channel whatever the channel order. This relies on masks covering whole bytes in the
        // low 24 bits.
        const auto spread = [](int v) { return static_cast<unsigned long>(v) * 0x010101UL; };
        return (spread(c.red) & visual.red_mask) | (spread(c.green) & visual.green_mask) |
               (spread(c.blue) & visual.blue_mask);
    }
    // The entries are combined without further shifting, so they must already hold each channel in
    // its final position.
    if (const zeb::TrueColorTables* t = n.screen_colors->true_color)
        return static_cast<unsigned long>(t->write[0][c.red] | t->write[1][c.green] |
                                          t->write[2][c.blue]);
    // Without tables, the top bits of each channel.
    const auto part = [](int v, unsigned long mask) {
        const zeb::ChannelMask m = zeb::mask_shift_and_bits(mask);
        // For mask 0xF800 a value of 200 becomes 200 >> 3 = 25, then 25 << 11 = 0xC800. Capping
        // the bits at 8 keeps the right shift from going negative, and an empty mask shifts the
        // value out entirely and adds nothing.
        return (static_cast<unsigned long>(v) >> (8 - std::min(m.bits, 8))) << m.shift;
    };
    return part(c.red, visual.red_mask) | part(c.green, visual.green_mask) |
           part(c.blue, visual.blue_mask);
}

}  // namespace

namespace zeb {

// A null palette means the default one, created through zebv_palet_default when none is set. With
// no native palette behind it the answer is the current screen's white, or 0 before a display
// exists.
unsigned long zebki_palet_color_to_pixel(PALETTE palette, COLOR color)
{
    if (palette == nullptr) {
        palette = *zebv_get_default_palette_ptr();
        if (palette == nullptr)
            palette = zebv_palet_default();
    }
    const NativeView view = native_view(palette);
    if (view.native == nullptr)
        return zeb_display != nullptr ? WhitePixel(zeb_display, zeb_screen) : 0;
    const PaletteRecord& p = *view.palette;
    NativePalette& n = *view.native;
    const COLOR rgb = color & kRgb;
    // Tested ahead of the visual class, so one-bit screens never consult the palette. Only pure
    // white gives white; 0xFEFEFE already gives black.
    if (n.colormap->depth == 1)
        return rgb == kRgb ? white(*n.colormap) : black(*n.colormap);
    switch (n.colormap->visual_class) {
        case StaticGray:
        case StaticColor:
            return static_pixel(p, n, palette, rgb);
        case GrayScale:
        case PseudoColor:
            return shared_pixel(p, n, palette, rgb);
        case TrueColor:
        case DirectColor:
            return direct_pixel(n, rgb);
        default:
            return white(*n.colormap);
    }
}

int zebki_palet_bits_per_pixel(PALETTE palette)
{
    const NativeView view = native_view(palette);
    if (view.native == nullptr)
        return 0;
    zebxi_set_screen_from_handle(view.native->screen);
    const int depth = view.native->colormap->depth;
    // Above 8 the depth is rounded up to a storage size: 15 answers 16 and 24 answers 32. A
    // palette without a native side answers 0.
    if (depth <= 8)
        return view.native->colormap->visual->bits_per_rgb;
    if (depth <= 16)
        return 16;
    return depth <= 32 ? 32 : 8;
}

Visual* zebki_palet_visual(PALETTE palette)
{
    const NativeView view = native_view(palette);
    return view.native != nullptr ? view.native->colormap->visual : nullptr;
}

// -1 stands for no native palette because 0 is a real class, StaticGray.
int zebki_palet_visual_class(PALETTE palette)
{
    const NativeView view = native_view(palette);
    return view.native != nullptr ? view.native->colormap->visual_class : -1;
}

// True needs a direct visual class and tables flagged linear; a direct visual without tables
// answers FALSE.
BOOLEAN zebki_palet_is_linear(PALETTE palette)
{
    const NativeView view = native_view(palette);
    if (view.native == nullptr)
        return FALSE;
    const TrueColorTables* t = view.native->screen_colors->true_color;
    const int visual_class = view.native->colormap->visual_class;
    const bool direct = visual_class == TrueColor || visual_class == DirectColor;
    return direct && t != nullptr && (t->flags & kLinearChannels) != 0 ? TRUE : FALSE;
}

// Gives a table indexed by pixel that belongs to the screen's colour information: callers must not
// free it, and a later call for a palette sharing that information may overwrite it. For direct
// visuals, or a shared colormap without a pixel array, it comes back as it was last left.
const COLOR* zebki_palet_get_clut(PALETTE palette)
{
    const NativeView view = native_view(palette);
    if (view.native == nullptr)
        return nullptr;
    const PaletteRecord& p = *view.palette;
    NativePalette& n = *view.native;
    zebxi_set_screen_from_handle(n.screen);
    ScreenColorInfo& info = *n.screen_colors;
    switch (n.colormap->visual_class) {
        case StaticGray:
        case StaticColor: {
            // The palette's capacity must not exceed PALETTE_MAX_COLORS, the size of this array,
            // and every pixel below it must exist in the colormap, since XQueryColors raises an
            // error for an invalid one.
            XColor colors[PALETTE_MAX_COLORS] = {};
            for (int i = 0; i < p.capacity; ++i)
                colors[i].pixel = static_cast<unsigned long>(i);
            XQueryColors(zeb_display, n.colormap->colormap, colors, p.capacity);
            for (int i = 0; i < p.capacity; ++i)
                info.clut[i] = static_cast<COLOR>(colors[i].red / 257) << 16 |
                               static_cast<COLOR>(colors[i].green / 257) << 8 |
                               static_cast<COLOR>(colors[i].blue / 257);
            break;
        }
        case GrayScale:
        case PseudoColor:
            if (n.pixels == nullptr)
                break;
            // Makes sure every entry has its pixel before the table is built, which may allocate
            // cells: reading the table is not free of side effects.
            for (int i = 0; i < p.count; ++i)
                entry_pixel(p, n, palette, i);
            std::fill(std::begin(info.clut), std::end(info.clut), COLOR{COLOR_UNUSED});
            for (int i = 0; i < p.count; ++i) {
                const long pixel = n.pixels[i].pixel;
                // Several entries may share a pixel; the first one names its colour. Pixels
                // outside the table, possible on deeper visuals, are skipped.
                if (pixel >= 0 && pixel < PALETTE_MAX_COLORS && info.clut[pixel] == COLOR_UNUSED)
                    info.clut[pixel] = p.colors[i];
            }
            break;
        default:
            break;
    }
    return info.clut;
}

// Each output may be null when the caller doesn't want it. Those given are always written, with
// null when there are no tables, so callers need not preset them.
void zebki_palet_get_rgb_tables(PALETTE palette, const unsigned char** red_read,
                                const unsigned char** green_read, const unsigned char** blue_read,
                                const unsigned short** red_write,
                                const unsigned short** green_write,
                                const unsigned short** blue_write)
{
    const NativeView view = native_view(palette);
    const TrueColorTables* t =
        view.native != nullptr ? view.native->screen_colors->true_color : nullptr;
    const unsigned char* reads[3] = {};
    const unsigned short* writes[3] = {};
    for (int which = 0; t != nullptr && which < 3; ++which) {
        reads[which] = t->read[which];
        writes[which] = t->write[which];
    }
    const unsigned char** read_out[3] = {red_read, green_read, blue_read};
    const unsigned short** write_out[3] = {red_write, green_write, blue_write};
    for (int which = 0; which < 3; ++which) {
        if (read_out[which] != nullptr)
            *read_out[which] = reads[which];
        if (write_out[which] != nullptr)
            *write_out[which] = writes[which];
    }
}

// A missing visual counts as empty masks and yields 0 for every shift and width. A 5-6-5 visual
// with red mask 0xF800 gives red 11 and 5, green 5 and 6, blue 0 and 5.
void zebki_palet_get_rgb_masks(PALETTE palette, int* red_shift, int* red_bits, int* green_shift,
                               int* green_bits, int* blue_shift, int* blue_bits)
{
    const Visual* visual = zebki_palet_visual(palette);
    const unsigned long masks[3] = {visual != nullptr ? visual->red_mask : 0,
                                    visual != nullptr ? visual->green_mask : 0,
                                    visual != nullptr ? visual->blue_mask : 0};
    int* shifts[3] = {red_shift, green_shift, blue_shift};
    int* bits[3] = {red_bits, green_bits, blue_bits};
    for (int which = 0; which < 3; ++which) {
        const ChannelMask m = mask_shift_and_bits(masks[which]);
        if (shifts[which] != nullptr)
            *shifts[which] = m.shift;
        if (bits[which] != nullptr)
            *bits[which] = m.bits;
    }
}

}  // namespace zeb
