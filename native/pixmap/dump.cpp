// Pictures to window dumps and back.
#include "native/pixmap/dump.h"

#include <array>
#include <cstring>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/memory/module_context.h"
#include "native/draw/gc.h"
#include "native/image/ximage_memory.h"
#include "native/pixmap/picture.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/memory.h"
#include "zeb/pixmap.h"

namespace zeb {
namespace {

constexpr MSG_ID kWrongDumpVersion = 0x0025EA60;
constexpr MSG_ID kBadDumpHeader = 0x0025EA61;
constexpr MSG_ID kNoDumpVisual = 0x0025EA62;
constexpr MSG_ID kDestroyedWhileLocked = 0x0064EA63;
constexpr MSG_ID kOutOfMemory = 0x00510000;

// Bounds of what a dump may describe, beyond which its header is refused.
constexpr std::uint32_t kLongestHeader = kDumpFixedHeader + 4096;
// A side within this limit fits the short fields of the RECT that zebk_pict_create fills in, so
// the casts there cannot cut it.
constexpr std::uint32_t kLongestSide = 32767;
constexpr std::uint32_t kMostColors = 65536;
constexpr std::uint64_t kLargestImage = std::uint64_t{1} << 30;

// zebk_pict_lock fills the slot and refuses to run while it is full; zebk_pict_unlock empties it.
struct DumpState {
    void* locked;  // the one dump handed out by zebk_pict_lock
};
constinit ModuleContext<DumpState> dump_state;

// Reverses the four bytes: 0x11223344 becomes 0x44332211.
std::uint32_t swap32(std::uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xFF00U) | ((v << 8) & 0xFF0000U) | (v << 24);
}

std::uint16_t swap16(std::uint16_t v)
{
    return static_cast<std::uint16_t>((v >> 8) | (v << 8));
}

bool one_of(std::uint32_t value, std::initializer_list<std::uint32_t> allowed)
{
    for (std::uint32_t a : allowed) {
        if (value == a)
            return true;
    }
    return false;
}

// The shortest row that holds the pixels the header describes.
std::uint64_t shortest_row(const DumpHeader& h)
{
    // The XY formats store one bit per pixel in each plane, whatever the depth. With an offset of
    // 3 and a width of 10, such a row needs (13 * 1 + 7) / 8 = 2 bytes; a ZPixmap row of 5 pixels
    // at 24 bits needs (120 + 7) / 8 = 15.
    const std::uint64_t bits_per_pixel = h.pixmap_format == ZPixmap ? h.bits_per_pixel : 1;
    return ((std::uint64_t{h.x_offset} + h.pixmap_width) * bits_per_pixel + 7) / 8;
}

// The tests run in an order that later ones rely on: the pad is known to be 8, 16 or 32 before it
// divides, and height and depth are bounded before the image size is multiplied out.
bool possible(const DumpHeader& h)
{
    if (h.header_size < kDumpFixedHeader || h.header_size > kLongestHeader)
        return false;
    // Xlib numbers the formats XYBitmap 0, XYPixmap 1 and ZPixmap 2, so one comparison refuses the
    // rest.
    if (h.pixmap_format > ZPixmap || h.pixmap_depth < 1 || h.pixmap_depth > 32)
        return false;
    if (h.pixmap_width < 1 || h.pixmap_width > kLongestSide || h.pixmap_height < 1 ||
        h.pixmap_height > kLongestSide)
        return false;
    if (!one_of(h.bitmap_pad, {8, 16, 32}) || !one_of(h.bitmap_unit, {8, 16, 32}) ||
        h.byte_order > MSBFirst || h.bitmap_bit_order > MSBFirst || h.x_offset >= h.bitmap_pad)
        return false;
    if (h.pixmap_format == ZPixmap &&
        (!one_of(h.bits_per_pixel, {1, 4, 8, 16, 24, 32}) || h.bits_per_pixel < h.pixmap_depth))
        return false;
    // Rows end on a pad boundary. Five pixels at 24 bits take 15 bytes, so with a pad of 32 bits
    // the shortest row accepted is 16.
    if (h.bytes_per_line % (h.bitmap_pad / 8) != 0 || h.bytes_per_line < shortest_row(h))
        return false;
    // The bound also keeps the count within an int, to which zebk_pict_create casts it.
    if (h.ncolors > kMostColors || h.ncolors > h.colormap_entries)
        return false;
    // Nothing above limits how long a row may be, so the total is capped here. A 32-bit row length
    // times at most 32767 rows and 32 planes stays below 2^52 and cannot overflow the 64-bit
    // product.
    return dump_image_size(h) <= kLargestImage;
}

// Reads the colour entries after the header; NULL after a report when memory fails.
XColor* read_colors(const unsigned char* entries, std::uint32_t count, bool swapped)
{
    // One entry more than needed, so that a dump without colours still gets a block and NULL means
    // a failed allocation and nothing else.
    auto* colors = static_cast<XColor*>(zebv_mem_zalloc(sizeof(XColor) * (count + 1)));
    if (colors == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return nullptr;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        // An entry holds the pixel in bytes 0 to 7, red, green and blue in bytes 8 to 13 and the
        // flags in byte 14. The fields are copied out with memcpy because entries need not be
        // aligned: after a header of 108 bytes the first one is not on a multiple of 8.
        const unsigned char* e = entries + std::size_t{i} * kDumpColorSize;
        std::uint64_t pixel = 0;
        std::array<std::uint16_t, 3> rgb{};
        std::memcpy(&pixel, e, 8);
        std::memcpy(rgb.data(), e + 8, 6);
        if (swapped) {
            std::uint32_t halves[2];
            std::memcpy(halves, &pixel, 8);
            halves[0] = swap32(halves[0]);
            halves[1] = swap32(halves[1]);
            std::memcpy(&pixel, halves, 8);
            for (std::uint16_t& c : rgb)
                c = swap16(c);
        }
        colors[i].pixel = static_cast<unsigned long>(pixel);
        colors[i].red = rgb[0];
        colors[i].green = rgb[1];
        colors[i].blue = rgb[2];
        colors[i].flags = e[14];
    }
    return colors;
}

// The counterpart of read_colors, with the same 16-byte layout, in the host's byte order. The last
// byte is set too, so that no part of an entry is left undefined.
void write_colors(unsigned char* out, const XColor* colors, int count)
{
    for (int i = 0; i < count; ++i) {
        unsigned char* e = out + static_cast<std::size_t>(i) * kDumpColorSize;
        const std::uint64_t pixel = colors[i].pixel;
        const std::array<std::uint16_t, 3> rgb{colors[i].red, colors[i].green, colors[i].blue};
        std::memcpy(e, &pixel, 8);
        std::memcpy(e + 8, rgb.data(), 6);
        e[14] = static_cast<unsigned char>(colors[i].flags);
        e[15] = 0;
    }
}

// The other three classes, StaticGray, StaticColor and TrueColor, have read-only cells, for which
// both AllocAll and XStoreColors are X errors.
bool writable_class(int visual_class)
{
    return visual_class == GrayScale || visual_class == PseudoColor || visual_class == DirectColor;
}

// The colormap for a picture of the visual: the default one for the root visual, else a new
// one, filled with the dump's colours when its cells are writable, and installed.
Colormap colormap_for(Visual* visual, const XColor* colors, int count)
{
    // The default colormap is shared with other clients, so the dump's colours are not stored into
    // it.
    if (visual == DefaultVisual(zeb_display, zeb_screen))
        return DefaultColormap(zeb_display, zeb_screen);
    const bool writable = writable_class(visual->c_class);
    // XStoreColors may write only to cells that this client has allocated for writing, hence
    // AllocAll for a writable class; X accepts nothing but AllocNone for the others.
    const Colormap colormap = XCreateColormap(zeb_display, RootWindow(zeb_display, zeb_screen),
                                              visual, writable ? AllocAll : AllocNone);
    if (writable && count > 0)
        XStoreColors(zeb_display, colormap, const_cast<XColor*>(colors), count);
    XInstallColormap(zeb_display, colormap);
    return colormap;
}

struct DumpVisual {
    Visual* visual;
    // Kept apart from the header's format because visual_for may turn a one-bit dump into an
    // XYBitmap.
    int format;
};

// A visual of the current screen that shows the dump; a one-bit dump without one of its own
// is put as a bitmap through the root visual.
std::optional<DumpVisual> visual_for(const DumpHeader& h)
{
    // The picture's pixmap has the depth of the screen, and XPutImage converts no depths; a
    // one-bit image can still go in as a bitmap, drawn in the foreground and background of the GC.
    if (static_cast<int>(h.pixmap_depth) != 1 && static_cast<int>(h.pixmap_depth) != zeb_depth)
        return std::nullopt;
    XVisualInfo wanted{};
    wanted.screen = zeb_screen;
    wanted.depth = static_cast<int>(h.pixmap_depth);
    wanted.c_class = static_cast<int>(h.visual_class);
    wanted.colormap_size = static_cast<int>(h.colormap_entries);
    wanted.bits_per_rgb = static_cast<int>(h.bits_per_rgb);
    int found = 0;
    XVisualInfo* infos = XGetVisualInfo(zeb_display,
                                        VisualScreenMask | VisualDepthMask | VisualClassMask |
                                            VisualColormapSizeMask | VisualBitsPerRGBMask,
                                        &wanted, &found);
    std::optional<DumpVisual> answer;
    if (infos != nullptr && found > 0)
        answer = DumpVisual{infos[0].visual, static_cast<int>(h.pixmap_format)};
    else if (h.pixmap_depth == 1)
        answer = DumpVisual{DefaultVisual(zeb_display, zeb_screen), XYBitmap};
    // The list can go while the answer keeps its Visual pointer: XFree releases just the array,
    // and the Visual belongs to the display.
    if (infos != nullptr)
        XFree(infos);
    return answer;
}

// An X image of the dump's layout over a copy of its pixels; NULL when the layout is one that
// Xlib refuses, or after a report when memory fails.
XImage* image_of(const DumpHeader& h, const DumpVisual& v, const unsigned char* pixels)
{
    const auto size = static_cast<unsigned long>(dump_image_size(h));
    // The image gets a copy of its own, so the caller's dump stays untouched and can be freed as
    // soon as the picture is made. It comes from the toolkit's allocator to match
    // destroy_ximage_over_toolkit_memory.
    auto* copy = static_cast<char*>(zebv_mem_alloc(size));
    if (copy == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return nullptr;
    }
    std::memcpy(copy, pixels, size);
    // XCreateImage refuses an XYBitmap whose depth is not 1.
    const int depth = v.format == XYBitmap ? 1 : static_cast<int>(h.pixmap_depth);
    XImage* image =
        XCreateImage(zeb_display, v.visual, static_cast<unsigned>(depth), v.format,
                     static_cast<int>(h.x_offset), copy, h.pixmap_width, h.pixmap_height,
                     static_cast<int>(h.bitmap_pad), static_cast<int>(h.bytes_per_line));
    // No image took over the pixels, so the copy is freed by hand here, unlike in the failure
    // below.
    if (image == nullptr) {
        zebv_mem_free(copy);
        return nullptr;
    }
    // XCreateImage has filled in the display's own byte and bit order. The dump may come from
    // another machine, so its values replace them, and XPutImage then converts where the two
    // differ. XInitImage has to come after these assignments, as it checks the fields and picks
    // the pixel routines that suit them.
    image->byte_order = static_cast<int>(h.byte_order);
    image->bitmap_unit = static_cast<int>(h.bitmap_unit);
    image->bitmap_bit_order = static_cast<int>(h.bitmap_bit_order);
    // The server's pixel size for the depth is the one Xlib uses; another cannot be read.
    const bool fits = (v.format != ZPixmap ||
                       static_cast<std::uint32_t>(image->bits_per_pixel) == h.bits_per_pixel) &&
                      XInitImage(image) != 0;
    if (!fits) {
        destroy_ximage_over_toolkit_memory(image);
        return nullptr;
    }
    return image;
}

}  // namespace

std::uint64_t dump_image_size(const DumpHeader& h)
{
    // An XY image stores its planes one after another, each with a full set of rows. A ZPixmap of
    // 50 rows of 400 bytes takes 20000 bytes; an XYPixmap of depth 8 with 50 rows of 16 bytes
    // takes 16 * 50 * 8 = 6400.
    const std::uint64_t planes = h.pixmap_format == ZPixmap ? 1 : h.pixmap_depth;
    return std::uint64_t{h.bytes_per_line} * h.pixmap_height * planes;
}

// Sets swapped even when it returns nothing. On success the fields are in the host's order, but
// the colour entries in the dump are not touched, so the caller must pass the flag on to
// read_colors.
std::optional<DumpHeader> read_dump_header(const unsigned char* dump, bool& swapped)
{
    std::array<std::uint32_t, kDumpFields> fields{};
    std::memcpy(fields.data(), dump, sizeof fields);
    // The lowest-addressed byte of a size written in the other order is its high byte.
    swapped = (dump[0] & 1) != 0;
    if (swapped) {
        for (std::uint32_t& f : fields)
            f = swap32(f);
    }
    DumpHeader h{};
    // A plain copy is enough, because the header is exactly kDumpFields 32-bit values without
    // padding, as the static_assert in dump.h ensures.
    std::memcpy(&h, fields.data(), sizeof h);
    // The version comes first, so that a dump of another version gets its own error rather than
    // one about its sizes.
    if (h.file_version != kDumpVersion) {
        ZEB_REPORT(nullptr, SEV_ERROR, kWrongDumpVersion);
        return std::nullopt;
    }
    if (!possible(h)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadDumpHeader);
        return std::nullopt;
    }
    return h;
}

// The slot does not record which picture was dumped, so destroying any live picture ends a lock
// that is still held and makes the pointer from zebk_pict_lock invalid.
void unlock_dump_of_destroyed_picture()
{
    if (dump_state->locked == nullptr)
        return;
    ZEB_REPORT(nullptr, SEV_WARNING, kDestroyedWhileLocked);
    zebk_pict_unlock(nullptr);
}

}  // namespace zeb

extern "C" {

// Reads the pixmap into an X image and lays out header, name, colour entries and pixels in one
// block. The block belongs to the toolkit and lasts until zebk_pict_unlock or until a picture is
// destroyed. On each failure after the two checks the size is 0 and nothing stays locked.
ZEB_API void* zebk_pict_lock(PICTURE picture, long* size)
{
    using namespace zeb;
    ZEB_REQUIRE(size != nullptr, 0x0025EA50, nullptr);
    ZEB_REQUIRE(dump_state->locked == nullptr, 0x0025EA51, nullptr);
    *size = 0;
    const PictureRecord* p = live_picture(picture);
    if (p == nullptr || p->pixmap == 0 || zeb_display == nullptr)
        return nullptr;
    // Must precede the reads below, since the root window, its visual and its colours are taken
    // from zeb_screen.
    zebxi_set_screen_from_handle(p->screen);
    const XImageOwner image(zebki_pmap_xpixmap_to_ximage(p->pixmap));
    if (image.get() == nullptr)
        return nullptr;
    // A pixmap has no visual or colormap of its own, so those of the root window describe its
    // pixels.
    XWindowAttributes root{};
    ZEB_REQUIRE(XGetWindowAttributes(zeb_display, RootWindow(zeb_display, zeb_screen), &root) != 0,
                0x0025EA52, nullptr);
    const Visual& visual = *root.visual;

    XImage& x = *image.get();
    DumpHeader h{};
    // 100 bytes of fields and 8 of name, the terminating zero included: 108. Fields not set below,
    // such as the window position, stay 0.
    h.header_size = kDumpFixedHeader + sizeof kDumpName;
    h.file_version = kDumpVersion;
    h.pixmap_format = static_cast<std::uint32_t>(x.format);
    h.pixmap_depth = static_cast<std::uint32_t>(x.depth);
    h.pixmap_width = static_cast<std::uint32_t>(x.width);
    h.pixmap_height = static_cast<std::uint32_t>(x.height);
    h.x_offset = static_cast<std::uint32_t>(x.xoffset);
    h.byte_order = static_cast<std::uint32_t>(x.byte_order);
    h.bitmap_unit = static_cast<std::uint32_t>(x.bitmap_unit);
    h.bitmap_bit_order = static_cast<std::uint32_t>(x.bitmap_bit_order);
    h.bitmap_pad = static_cast<std::uint32_t>(x.bitmap_pad);
    h.bits_per_pixel = static_cast<std::uint32_t>(x.bits_per_pixel);
    h.bytes_per_line = static_cast<std::uint32_t>(x.bytes_per_line);
    h.visual_class = static_cast<std::uint32_t>(visual.c_class);
    h.red_mask = static_cast<std::uint32_t>(visual.red_mask);
    h.green_mask = static_cast<std::uint32_t>(visual.green_mask);
    h.blue_mask = static_cast<std::uint32_t>(visual.blue_mask);
    h.bits_per_rgb = static_cast<std::uint32_t>(visual.bits_per_rgb);
    h.colormap_entries = static_cast<std::uint32_t>(visual.map_entries);
    h.window_width = static_cast<std::uint32_t>(root.width);
    h.window_height = static_cast<std::uint32_t>(root.height);
    h.window_border_width = static_cast<std::uint32_t>(root.border_width);

    // TrueColor and DirectColor pixels are split by the colour masks, so no list is written for
    // them. A PseudoColor visual with 256 cells gives 256 entries.
    const bool indexed = visual.c_class != TrueColor && visual.c_class != DirectColor;
    const int count = root.colormap != None && indexed ? visual.map_entries : 0;
    h.ncolors = static_cast<std::uint32_t>(count);
    const MemPtr<XColor> colors(
        static_cast<XColor*>(zebv_mem_zalloc(sizeof(XColor) * static_cast<unsigned>(count + 1))));
    if (colors == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return nullptr;
    }
    // XQueryColors looks up the cell named in each entry's pixel field, so the indices must be in
    // place before the call.
    if (count > 0) {
        for (int i = 0; i < count; ++i)
            colors.get()[i].pixel = static_cast<unsigned long>(i);
        XQueryColors(zeb_display, root.colormap, colors.get(), count);
    }

    const std::uint64_t pixels = dump_image_size(h);
    // An 8-bit picture of 100 by 50 with 256 colours and rows of 100 bytes takes 108 + 256 * 16 +
    // 5000 = 9204 bytes.
    const std::uint64_t total = h.header_size + std::uint64_t{h.ncolors} * kDumpColorSize + pixels;
    auto* dump = static_cast<unsigned char*>(zebv_mem_alloc(static_cast<unsigned long>(total)));
    if (dump == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return nullptr;
    }
    std::memcpy(dump, &h, sizeof h);
    std::memcpy(dump + kDumpFixedHeader, kDumpName, sizeof kDumpName);
    write_colors(dump + h.header_size, colors.get(), count);
    std::memcpy(dump + h.header_size + std::size_t{h.ncolors} * kDumpColorSize, x.data,
                static_cast<std::size_t>(pixels));
    // Recorded last, so that an earlier failure does not block the next lock.
    dump_state->locked = dump;
    *size = static_cast<long>(total);
    return dump;
}

// The argument is ignored, as there is at most one locked dump. The slot is emptied in the same
// step, so a second call cannot free the dump again.
ZEB_API void zebk_pict_unlock(PICTURE)
{
    zebv_mem_free(std::exchange(zeb::dump_state->locked, nullptr));
}

ZEB_API PICTURE zebk_pict_create(const void* dump, long, RECT* rect)
{
    using namespace zeb;
    ZEB_REQUIRE(dump != nullptr, 0x0025EA54, nullptr);
    ZEB_REQUIRE(rect != nullptr, 0x0025EA55, nullptr);
    if (zeb_display == nullptr)
        return nullptr;
    zebxi_set_default_screen();
    const auto* bytes = static_cast<const unsigned char*>(dump);
    bool swapped = false;
    const std::optional<DumpHeader> header = read_dump_header(bytes, swapped);
    if (!header)
        return nullptr;
    const DumpHeader& h = *header;
    const std::optional<DumpVisual> visual = visual_for(h);
    if (!visual) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoDumpVisual);
        return nullptr;
    }
    const MemPtr<XColor> colors(read_colors(bytes + h.header_size, h.ncolors, swapped));
    if (colors == nullptr)
        return nullptr;
    // Called for its effect: for a visual other than the default one it installs a colormap that
    // suits the dump.
    colormap_for(visual->visual, colors.get(), static_cast<int>(h.ncolors));

    const unsigned char* pixels = bytes + h.header_size + std::size_t{h.ncolors} * kDumpColorSize;
    XImage* image = image_of(h, *visual, pixels);
    if (image == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadDumpHeader);
        return nullptr;
    }
    const int width = static_cast<int>(h.pixmap_width);
    const int height = static_cast<int>(h.pixmap_height);
    const XResourceId pixmap = zebki_pmap_create_xpixmap(xm_task_win, width, height);
    if (pixmap != 0) {
        XPutImage(zeb_display, pixmap, zebki_dwin_current_copy_gc(), image, 0, 0, 0, 0,
                  static_cast<unsigned>(width), static_cast<unsigned>(height));
    }
    // The server has its own copy of the pixels after XPutImage. The image goes whether or not the
    // pixmap was made, which is why the pixmap is tested twice.
    destroy_ximage_over_toolkit_memory(image);
    if (pixmap == 0)
        return nullptr;
    *rect = RECT{0, 0, static_cast<short>(height), static_cast<short>(width)};
    // Until the wrap succeeds the pixmap is still this function's to free. The rectangle is
    // already set by now: a dump 640 wide and 480 high gives {0, 0, 480, 640}, in the order top,
    // left, bottom, right.
    PICTURE picture = zebki_pict_wrap(pixmap, 0);
    if (picture == nullptr)
        zebki_pmap_free_xpixmap(pixmap);
    return picture;
}

}  // extern "C"
