// Icons, images, pixmaps and pictures drawn in windows: handed to the modules that own them.
#include "core/error/report.h"
#include "native/draw/live_window.h"
#include "native/image/draw.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "zeb/dwin.h"

extern "C" {

ZEB_API void zebk_dwin_draw_icon(WINDOW win, int x, int y, int icon_id)
{
    // The window is not checked here; the handle goes on as given.
    zeb::zebki_icon_draw(win, x, y, icon_id);
}

ZEB_API void zebk_dwin_draw_image(WINDOW win, IMAGE image, const RECT* destination,
                                  const RECT* source)
{
    // Both rectangles are passed through unexamined, null or not.
    zeb::zebki_image_draw(win, image, destination, source);
}

ZEB_API void zebk_dwin_draw_pmap(WINDOW win, WINDOW pixmap, const RECT* destination,
                                 const RECT* source)
{
    const zeb::WindowRecord* p = zeb::live_window(pixmap);
    // The source must be a live pixmap window, because its record is read below; the kind is
    // looked at after the null test.
    ZEB_REQUIRE(p != nullptr && zeb::kind_proper(*p) == WK_PIXMAP, 0x0034A297);
    // The pixmap is read on its own screen.
    zeb::zebxi_set_screen_from_window(pixmap);
    // The destination window is passed on as a handle, while the source is reduced to the pixmap
    // its record holds.
    zeb::zebki_pmap_draw(win, p->pixmap, destination, source);
}

ZEB_API BOOLEAN zebk_dwin_open_pict(WINDOW win, const RECT* rect)
{
    // The answer is the picture module's own, returned unchanged.
    return zeb::zebki_pict_open(win, rect);
}

ZEB_API PICTURE zebk_dwin_close_pict(WINDOW win)
{
    return zeb::zebki_pict_close(win);
}

ZEB_API void zebk_dwin_draw_pict(WINDOW win, PICTURE picture, const RECT* destination)
{
    zeb::zebki_pict_draw(win, picture, destination);
}

}  // extern "C"
