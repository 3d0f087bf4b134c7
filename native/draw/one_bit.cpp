/*
 * Reduces colours to five shades for one-bit screens and supplies what a stippled pen or brush
 * then needs. A colour first becomes a shade, the shade selects a pixmap from the current screen's
 * stipples, and the foreground decides the background behind it.
 */
#include "native/draw/one_bit.h"

#include <X11/Xlib.h>

#include "xm/app/startup.h"
#include "zeb/dwin.h"

namespace zeb {

Grey one_bit_grey(WINDOW win, COLOR color)
{
    switch (zebv_dwin_mono_gray_color(win, color)) {
        case COLOR_BLACK:
            return Grey::black;
        case COLOR_DKGRAY:
            return Grey::dark;
        case COLOR_GRAY:
            return Grey::medium;
        case COLOR_LTGRAY:
            return Grey::light;
        default:
            return Grey::white;
    }
}

XResourceId stipple_of(Grey grey)
{
    if (zeb_current_stipples == nullptr)
        return 0;
    switch (grey) {
        case Grey::dark:
            return zeb_current_stipples->dark_gray;
        case Grey::medium:
            return zeb_current_stipples->gray;
        case Grey::light:
            return zeb_current_stipples->light_gray;
        // Black and white are drawn solid, so they have no stipple.
        default:
            return 0;
    }
}

unsigned long background_for(unsigned long foreground)
{
    const unsigned long white = WhitePixel(zeb_display, zeb_screen);
    // The two pixels always differ; otherwise the stipple's pattern would vanish into one colour.
    return foreground == white ? BlackPixel(zeb_display, zeb_screen) : white;
}

}  // namespace zeb
