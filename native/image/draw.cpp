// Images drawn into windows: converted into X images of the server's layout a band of rows at
// a time, so that the buffer stays small whatever the image's size.
#include "native/image/draw.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "core/image/transfer.h"
#include "core/memory/module_context.h"
#include "native/draw/caret.h"
#include "native/draw/figure.h"
#include "native/draw/gc.h"
#include "native/draw/live_window.h"
#include "native/image/rect_pair.h"
#include "native/image/ximage_format.h"
#include "native/palette/color_pixel.h"
#include "native/pixmap/pixmap.h"
#include "print/images.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/win.h"

namespace zeb {
namespace {

// Pixels converted per band.
constexpr long kBandPixels = 32768;

bool is_direct(int visual_class)
{
    return visual_class == TrueColor || visual_class == DirectColor;
}

// Bytes of a band row of the given width at the palette's pixel size, padded as the display
// pads; 0 for a pixel size that has no row layout.
long band_row_bytes(PALETTE palette, int width)
{
    const int bits = zebki_palet_bits_per_pixel(palette);
    const int visual_class = zebki_palet_visual_class(palette);
    long bytes = 0;
    if (bits == 1 || bits == 2 || bits == 4 || bits == 6 || bits == 8 || bits == 10) {
        const long per_byte = std::max(8 / bits, 1);
        bytes = (width + per_byte - 1) / per_byte;
    } else {
        ZEB_REQUIRE(visual_class != GrayScale && visual_class != PseudoColor, 0x0034DF3E, 0);
    }
    if (is_direct(visual_class)) {
        ZEB_REQUIRE(bits % 8 == 0, 0x0034DF48, 0);
        bytes = static_cast<long>(width) * bits / 8;
    }
    const long pad = std::max(BitmapPad(zeb_display) / 8, 1);
    return (bytes + pad - 1) / pad * pad;
}

// The band buffer, kept from one draw to the next: allocating it afresh costs the kernel's
// zeroing of its pages at every draw.
struct BandBuffer {
    char* pixels;
    long bytes;
};

void free_band_buffer(BandBuffer& buffer)
{
    zebv_mem_free(std::exchange(buffer.pixels, nullptr));
    buffer.bytes = 0;
}

constinit ModuleContext<BandBuffer, nullptr, free_band_buffer> band_buffer;

// At least the bytes; NULL when memory fails.
char* band_pixels(long bytes)
{
    BandBuffer& buffer = band_buffer.get();
    if (buffer.bytes < bytes) {
        free_band_buffer(buffer);
        buffer.pixels = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(bytes)));
        buffer.bytes = buffer.pixels != nullptr ? bytes : 0;
    }
    return buffer.pixels;
}

// An X image of one band over the band buffer, which stays the toolkit's.
class Band {
public:
    Band(PALETTE palette, int width, int rows, long row_bytes) : bytes_(row_bytes * rows)
    {
        char* pixels = band_pixels(bytes_);
        if (pixels == nullptr)
            return;
        image_ = XCreateImage(zeb_display, zebki_palet_visual(palette),
                              static_cast<unsigned>(zeb_depth), ZPixmap, 0, pixels,
                              static_cast<unsigned>(width), static_cast<unsigned>(rows),
                              BitmapPad(zeb_display), static_cast<int>(row_bytes));
        // The server's pixel size for the depth must fit the row that was computed.
        if (image_ != nullptr && static_cast<long>(image_->bits_per_pixel) * width > row_bytes * 8)
            release();
    }
    ~Band() { release(); }
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    XImage* image() const { return image_; }
    void clear() { std::memset(image_->data, 0, static_cast<std::size_t>(bytes_)); }

private:
    // Xlib must not free the buffer with the image.
    void release()
    {
        if (image_ == nullptr)
            return;
        XImage* image = std::exchange(image_, nullptr);
        image->data = nullptr;
        XDestroyImage(image);
    }

    long bytes_;
    XImage* image_ = nullptr;
};

bool inside(const RECT& r, const RECT& extent)
{
    return r.left >= extent.left && r.right <= extent.right && r.top >= extent.top &&
           r.bottom <= extent.bottom;
}

// The source with both axes running forwards.
RECT forwards(RECT r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

// The size of what the window draws into, known without a round trip to the server: a round
// trip would wait for every image sent before.
bool target_size(WINDOW win, const WindowRecord& w, XResourceId drawable, int& width, int& height)
{
    if (kind_proper(w) == WK_PIXMAP || w.drawable_override != 0)
        return drawable_size(drawable, width, height);
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    width = client.right;
    height = client.bottom;
    return true;
}

}  // namespace

void zebki_image_draw(WINDOW win, IMAGE image, const RECT* destination, const RECT* source)
{
    WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034DF40);
    ZEB_REQUIRE(zebv_image_is_valid(image) != FALSE, 0x0034DF41);
    ZEB_REQUIRE(destination != nullptr && source != nullptr, 0x0034DF42);
    if (prints(*w))
        return zebvi_pr_draw_image(w->part.print, image, destination, source);
    const XResourceId drawable = Figure::drawable_of(*w);
    if (drawable == 0)
        return;
    PALETTE palette = zebv_vobj_get_palet(win);
    GC gc = zebki_dwin_get_draw_gc(win);
    int width = 0;
    int height = 0;
    if (!target_size(win, *w, drawable, width, height))
        return;
    imformat from{};
    zebvi_zebimage_to_imformat(&from, image);
    const CaretHidden caret(win);
    zebki_dwin_mode(win);
    zebki_dwin_clip(win);

    // The source runs backwards, and the image is mirrored, along an axis on which the two
    // rectangles disagree.
    RECT to = *destination;
    RECT src = *source;
    turn_forwards(to, src);
    const RECT visible = within(to, width, height);
    if (visible.right <= visible.left || visible.bottom <= visible.top)
        return;

    const int band_width = visible.right - visible.left;
    const int visible_height = visible.bottom - visible.top;
    const int rows = static_cast<int>(std::min<long>(kBandPixels / band_width, visible_height));
    const long row_bytes = band_row_bytes(palette, band_width);
    if (row_bytes == 0 || rows == 0)
        return;
    Band band(palette, band_width, rows, row_bytes);
    imformat into{};
    if (band.image() == nullptr || !ximage_to_imformat(into, band.image(), palette))
        return;
    const RECT extent{0, 0, from.height, from.width};
    // Pixels whose source lies outside the image are not written: they must not show what
    // the buffer held before.
    const bool reaches_outside = !inside(forwards(src), extent);
    for (int top = visible.top; top < visible.bottom; top += rows) {
        const RECT strip{static_cast<short>(top), visible.left,
                         static_cast<short>(std::min<int>(top + rows, visible.bottom)),
                         visible.right};
        if (reaches_outside)
            band.clear();
        zebvi_transfer_image_buf(&to, &visible, &strip, &into, &src, &extent, &from);
        XPutImage(zeb_display, drawable, gc, band.image(), 0, 0, strip.left, strip.top,
                  static_cast<unsigned>(band_width), static_cast<unsigned>(strip.bottom - top));
    }
}

}  // namespace zeb
