/*
 * Builds the light, middle and dark grey patterns as X pixmaps for screens that cannot show grey
 * themselves. zebki_dwin_init_stipples fills the caller's record or a new one, and has
 * make_gray_stipples create the pixmaps only at depth one; otherwise the record stays empty.
 */
#include "native/draw/stipples.h"

#include <X11/Xlib.h>

#include "native/draw/bitmaps.h"
#include "xm/app/startup.h"
#include "zeb/memory.h"

namespace zeb {
namespace {

XResourceId one_bit_pixmap(int screen, const Bitmap& bits)
{
    // Xlib reads the bits and never writes them.
    auto* data = reinterpret_cast<char*>(const_cast<unsigned char*>(bits.data()));
    // The root window only selects the screen; set bits become the black pixel, clear bits the
    // white one.
    return XCreatePixmapFromBitmapData(zeb_display, RootWindow(zeb_display, screen), data,
                                       kPatternSize, kPatternSize, BlackPixel(zeb_display, screen),
                                       WhitePixel(zeb_display, screen), 1);
}

bool is_screen(int screen)
{
    return zeb_display != nullptr && screen >= 0 && screen < ScreenCount(zeb_display);
}

}  // namespace

Stipples make_gray_stipples(int screen)
{
    // Must come first, as the RootWindow and BlackPixel macros do not check the screen number.
    if (!is_screen(screen))
        return {};
    return {one_bit_pixmap(screen, kLightGrayBits), one_bit_pixmap(screen, kGrayBits),
            one_bit_pixmap(screen, kDarkGrayBits)};
}

Stipples* zebki_dwin_init_stipples(int screen, Stipples* stipples)
{
    if (stipples == nullptr)
        stipples = static_cast<Stipples*>(zebv_mem_alloc(sizeof(Stipples)));
    if (stipples == nullptr)
        return nullptr;
    *stipples = Stipples{};
    // Deeper screens show greys as they are.
    if (is_screen(screen) && DefaultDepth(zeb_display, screen) == 1)
        *stipples = make_gray_stipples(screen);
    return stipples;
}

}  // namespace zeb
