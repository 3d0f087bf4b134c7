// Rectangles of X pixmaps read into images, a band of rows at a time.
#include "native/image/capture.h"

#include <algorithm>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "core/image/transfer.h"
#include "native/draw/live_window.h"
#include "native/image/rect_pair.h"
#include "native/image/ximage_format.h"
#include "native/image/ximage_memory.h"
#include "native/pixmap/error_trap.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/image.h"

namespace zeb {
namespace {

// Copies a rectangle of an X pixmap into an image, scaled and possibly mirrored. The exported
// function checks its arguments and selects the pixmap's screen and palette; the internal one
// clips the source to the pixmap, then reads it from the server band by band and transfers each
// band. This limit on pixels per band bounds the memory that one read takes.
constexpr long kBandPixels = 200000;

XImage* read_band(XResourceId pixmap, const RECT& band)
{
    const PixmapErrorTrap trap;
    XImage* image = XGetImage(zeb_display, pixmap, band.left, band.top,
                              static_cast<unsigned>(band.right - band.left),
                              static_cast<unsigned>(band.bottom - band.top), AllPlanes, ZPixmap);
    // An image may exist although the server reported an error; it is dropped, so callers need
    // only test for null.
    if (trap.failed() && image != nullptr) {
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

}  // namespace

void zebki_image_get_from_xpmap(IMAGE image, XResourceId pixmap, PALETTE palette,
                                const RECT* destination, const RECT* source)
{
    int width = 0;
    int height = 0;
    ZEB_REQUIRE(drawable_size(pixmap, width, height), 0x0034C4E0);
    short image_width = 0;
    short image_height = 0;
    zebv_image_get_dimensions(image, &image_width, &image_height);
    // RECT runs top, left, bottom, right, so the height comes before the width.
    const RECT extent{0, 0, image_height, image_width};

    RECT to = *destination;
    RECT from = *source;
    // The source leads because it is the one clipped and read in rows. A source from 100 to 0 with
    // a destination from 0 to 50 becomes 0 to 100 and 50 to 0, which is still a mirror.
    turn_forwards(from, to);
    const RECT visible = within(from, width, height);
    if (visible.right <= visible.left || visible.bottom <= visible.top)
        return;
    imformat into{};
    zebvi_zebimage_to_imformat(&into, image);

    const int band_width = visible.right - visible.left;
    // The width is at least 1 here and fits a short, so there are never zero rows and the loop
    // advances. A width of 1000 gives bands of 200 rows.
    const int rows =
        static_cast<int>(std::min<long>(kBandPixels / band_width, visible.bottom - visible.top));
    for (int top = visible.top; top < visible.bottom; top += rows) {
        // The last band may be shorter: 450 rows in steps of 200 end with 400 to 450.
        const RECT band{static_cast<short>(top), visible.left,
                        static_cast<short>(std::min<int>(top + rows, visible.bottom)),
                        visible.right};
        const XImageOwner pixels(read_band(pixmap, band));
        ZEB_REQUIRE(pixels.get() != nullptr, 0x0034C4E5);
        imformat read{};
        if (!ximage_to_imformat(read, pixels.get(), palette))
            return;
        // The whole rectangles go in each time and band tells which source rows were read, so the
        // scale is the same in every band.
        zebvi_transfer_image_buf(&to, &extent, &extent, &into, &from, &band, &read);
    }
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_image_get_from_pmap(IMAGE image, WINDOW pixmap, const RECT* destination,
                                      const RECT* source)
{
    using namespace zeb;
    const WindowRecord* w = live_window(pixmap);
    ZEB_REQUIRE(w != nullptr && kind_proper(*w) == WK_PIXMAP, 0x0034C4E1);
    ZEB_REQUIRE(zebv_image_is_valid(image) != FALSE, 0x0034C4E2);
    ZEB_REQUIRE(destination != nullptr && source != nullptr, 0x0034C4E3);
    PALETTE palette = zebv_vobj_get_palet(pixmap);
    // Selected before any pixels are read, since the pixmap may belong to another screen.
    zebxi_set_screen_from_window(pixmap);
    zebki_image_get_from_xpmap(image, w->pixmap, palette, destination, source);
}

}  // extern "C"
