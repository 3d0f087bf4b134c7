// The per-screen colour records: colormap and visual, the cells of a shared colormap, the
// cells other clients hold, and the channel tables of a direct visual.
#include "native/palette/screen_colors.h"

#include <algorithm>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "native/palette/channel_masks.h"
#include "xm/app/startup.h"
#include "zeb/memory.h"

namespace {

using zeb::ColormapInfo;
using zeb::ScreenColorInfo;
using zeb::TrueColorTables;

// The channel tables have 256 entries per channel, which is what 8 bits can index.
constexpr int kMaxChannelBits = 8;

// The bits that XColor.flags sets for each channel.
constexpr char kChannelFlag[3] = {DoRed, DoGreen, DoBlue};

// Returns a reference, so fill_channel can both set and read the member. Any index other than 0
// and 1 means blue.
unsigned short& channel(XColor& color, int which)
{
    return which == 0 ? color.red : which == 1 ? color.green : color.blue;
}

unsigned long channel_mask(const Visual& visual, int which)
{
    return which == 0 ? visual.red_mask : which == 1 ? visual.green_mask : visual.blue_mask;
}

// The largest number of cells that can still be allocated is found by trying; the cells of
// the last trial that succeeded are the free ones, every other cell belongs to someone else.
// The server is grabbed so that nobody allocates between the trials and the reading.
bool probe_foreign_cells(ScreenColorInfo& info, const ColormapInfo& map, int capacity)
{
    if (capacity <= 0)
        return true;
    Display* display = zeb_display;
    const auto size = static_cast<unsigned long>(capacity);
    zeb::MemPtr<unsigned long> trial(
        static_cast<unsigned long*>(zebv_mem_alloc(size * sizeof(unsigned long))));
    // Holds the result of the last successful trial apart from the trial array, whose contents
    // mean nothing after a failed request.
    zeb::MemPtr<unsigned long> free_cells(
        static_cast<unsigned long*>(zebv_mem_alloc(size * sizeof(unsigned long))));
    zeb::MemPtr<bool> foreign(static_cast<bool*>(zebv_mem_alloc(size * sizeof(bool))));
    if (!trial || !free_cells || !foreign)
        return false;

    XGrabServer(display);
    int known = 0;  // this many cells can be allocated
    int high = capacity;
    while (known < high) {
        // Rounding up keeps n above known, so each pass narrows the range and the loop ends. With
        // capacity 8 and 3 free cells it tries 4 (fails, high becomes 3), then 2 (known becomes
        // 2), then 3, which succeeds and ends the search.
        const int n = known + (high - known + 1) / 2;
        if (XAllocColorCells(display, map.colormap, False, nullptr, 0, trial.get(),
                             static_cast<unsigned int>(n)) != 0) {
            std::copy(trial.get(), trial.get() + n, free_cells.get());
            // Given back at once: the next, larger trial needs these cells free again, and the
            // probe must not keep any.
            XFreeColors(display, map.colormap, trial.get(), n, 0);
            known = n;
        } else {
            high = n - 1;
        }
    }
    std::fill(foreign.get(), foreign.get() + capacity, true);
    for (int i = 0; i < known; ++i) {
        // A colormap can have more cells than the palette capacity; free pixels beyond it have no
        // place in the table.
        if (free_cells.get()[i] < size)
            foreign.get()[free_cells.get()[i]] = false;
    }
    const int count = static_cast<int>(std::count(foreign.get(), foreign.get() + capacity, true));
    // Room for at least one element, so that NULL means failed memory even when no cell is
    // foreign.
    auto* colors = static_cast<XColor*>(
        zebv_mem_zalloc(static_cast<unsigned long>(std::max(count, 1)) * sizeof(XColor)));
    if (colors != nullptr) {
        int n = 0;
        for (int pixel = 0; pixel < capacity; ++pixel) {
            if (foreign.get()[pixel])
                colors[n++].pixel = static_cast<unsigned long>(pixel);
        }
        // Read while the server is still grabbed, so the colours belong to the same state as the
        // cells just found.
        if (count > 0)
            XQueryColors(display, map.colormap, colors, count);
    }
    // Comes before the test for NULL, so that a failed allocation does not leave the server
    // grabbed.
    XUngrabServer(display);
    if (colors == nullptr)
        return false;
    info.foreign = colors;
    info.foreign_count = count;
    return true;
}

// Fills one channel's tables. On DirectColor the colormap receives a linear ramp; on
// TrueColor the colormap tells what each component value shows.
void fill_channel(TrueColorTables& t, const ColormapInfo& map, int which, int shift, int bits)
{
    bits = std::clamp(bits, 0, kMaxChannelBits);
    const int values = 1 << bits;
    XColor colors[256] = {};
    for (int j = 0; j < values; ++j) {
        colors[j].pixel = static_cast<unsigned long>(j) << shift;
        // XStoreColors changes only the flagged channel. Without this, the pass for one channel
        // would overwrite the others' entry 0, which its pixels also select.
        colors[j].flags = kChannelFlag[which];
        if (map.visual_class == DirectColor)
            channel(colors[j], which) = static_cast<unsigned short>(j << (16 - bits));
    }
    if (map.visual_class == DirectColor)
        XStoreColors(zeb_display, map.colormap, colors, values);
    else
        XQueryColors(zeb_display, map.colormap, colors, values);

    // Each component value covers a run of neighbouring intensities. With 5 bits there are 32
    // values and runs of 8, so intensity 200 falls to value 25.
    const int run = 1 << (kMaxChannelBits - bits);
    for (int j = 0; j < values; ++j) {
        const unsigned short value = channel(colors[j], which);
        const auto intensity = static_cast<unsigned char>(value >> 8);
        t.read[which][j] = intensity;
        // One value that shows another intensity is enough to clear the flag for the whole visual.
        // With 5 bits on DirectColor, value 1 is stored as 2048 and reads back as intensity 8.
        if (intensity != j)
            t.flags &= static_cast<unsigned char>(~zeb::kLinearChannels);
        // Below depth 24 the part is already shifted into place: 5 bits at shift 11 turn value 25
        // into 25 << 11 = 0xC800. From depth 24 on, a shifted part may not fit in 16 bits, so the
        // bare intensity is kept and the user of the table must apply the shift.
        const auto part = map.depth >= 24 ? intensity : (value >> (16 - bits)) << shift;
        std::fill_n(&t.write[which][j * run], run, static_cast<unsigned short>(part));
    }
}

ScreenColorInfo default_screen_color_info{};

}  // namespace

namespace zeb {

ScreenColorInfo* zeb_current_screen_color_info = nullptr;

ScreenColorInfo* default_screen_colors()
{
    return &default_screen_color_info;
}

ScreenColorInfo* zebki_get_new_screen_color_info()
{
    return static_cast<ScreenColorInfo*>(zebv_mem_zalloc(sizeof(ScreenColorInfo)));
}

void zebki_free_screen_color_info(ScreenColorInfo* info)
{
    if (info == nullptr)
        return;
    // Only a colormap made by colormap_info is freed; the screen's default colormap is not ours.
    // This must happen before the structure that holds its id is freed.
    if (info->colormap != nullptr && info->colormap->own_colormap && zeb_display != nullptr)
        XFreeColormap(zeb_display, info->colormap->colormap);
    zebv_mem_free(info->foreign);
    zebv_mem_free(info->cells);
    zebv_mem_free(info->true_color);
    zebv_mem_free(info->colormap);
    zebv_mem_free(info->static_pixels);
    if (info == zeb_current_screen_color_info)
        zeb_current_screen_color_info = nullptr;
    // The default record is static storage, so it is emptied instead of freed. Its tables are then
    // built afresh on the next use.
    if (info == &default_screen_color_info)
        default_screen_color_info = ScreenColorInfo{};
    else
        zebv_mem_free(info);
}

ColormapInfo* colormap_info(ScreenColorInfo& info)
{
    if (info.colormap != nullptr)
        return info.colormap;
    auto* map = static_cast<ColormapInfo*>(zebv_mem_zalloc(sizeof(ColormapInfo)));
    if (map == nullptr)
        return nullptr;
    Display* display = zeb_display;
    // The first call fixes the record to the screen that is current at that moment, so the
    // record's own screen must be selected before it.
    map->screen_number = zeb_screen;
    map->depth = DefaultDepth(display, zeb_screen);
    map->visual = DefaultVisual(display, zeb_screen);
    map->visual_class = map->visual->c_class;
    if (map->visual_class == DirectColor) {
        // fill_channel stores a ramp over the cells, which needs them writable and would change
        // other clients' colours in the default colormap.
        map->colormap =
            XCreateColormap(display, RootWindow(display, zeb_screen), map->visual, AllocAll);
        map->own_colormap = true;
    } else {
        map->colormap = DefaultColormap(display, zeb_screen);
    }
    info.colormap = map;
    return map;
}

bool ensure_cells(ScreenColorInfo& info, int capacity)
{
    // The capacity counts only on the first call; later palettes of the screen share that table.
    if (info.cells != nullptr)
        return true;
    const auto size = static_cast<unsigned long>(std::max(capacity, 1));
    info.cells = static_cast<Cell*>(zebv_mem_zalloc(size * sizeof(Cell)));
    if (info.cells == nullptr)
        return false;
    info.cell_count = capacity;
    // Reads the colormap information, so colormap_info must have succeeded for this record
    // beforehand.
    return probe_foreign_cells(info, *info.colormap, capacity);
}

TrueColorTables* true_color_tables(ScreenColorInfo& info)
{
    if (info.true_color != nullptr)
        return info.true_color;
    const ColormapInfo& map = *info.colormap;
    ChannelMask masks[3];
    for (int which = 0; which < 3; ++which) {
        masks[which] = mask_shift_and_bits(channel_mask(*map.visual, which));
        // Checked for all three channels before anything is allocated. A visual with 10 bits per
        // channel gets no tables, as its 1024 values would not fit in them.
        ZEB_REQUIRE(masks[which].bits <= kMaxChannelBits, 0x0034C106, nullptr);
    }
    auto* t = static_cast<TrueColorTables*>(zebv_mem_zalloc(sizeof(TrueColorTables)));
    if (t == nullptr)
        return nullptr;
    // Starts as linear; fill_channel can only clear the flag, so it survives only if all three
    // channels pass.
    t->flags = kLinearChannels;
    for (int which = 0; which < 3; ++which) {
        t->shift[which] = masks[which].shift;
        fill_channel(*t, map, which, masks[which].shift, masks[which].bits);
    }
    info.true_color = t;
    return t;
}

}  // namespace zeb
