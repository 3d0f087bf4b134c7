// The icons of the application's resource table, drawn from one X pixmap per icon that is
// made on first use and made again when the colours or the screen change.
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/draw/figure.h"
#include "native/draw/gc.h"
#include "native/draw/live_window.h"
#include "native/image/draw.h"
#include "native/image/ximage_memory.h"
#include "native/pixmap/error_trap.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "print/images.h"
#include "print/tools.h"
#include "xm/app/icon_table.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/memory.h"

namespace zeb {
namespace {

// Draws icons from the application's resource table into windows and print windows. For a window,
// the icon's pixmap comes from a list with one entry per icon id and is copied by zebki_pmap_draw;
// an entry whose colours or screen no longer match gets a new pixmap. For a print window, a
// temporary pixmap is made, read back as an X image and passed to the print driver, without
// touching the list. zebki_icon_free empties the list.
constexpr MSG_ID kOutOfMemory = 0x00510000;

struct IconEntry {
    int id;
    int width;
    int height;
    const unsigned char* bits;
    COLOR fore;
    COLOR back;
    // 0 while there is none, which makes the next draw try again.
    XResourceId pixmap;
    int screen;  // X screen number the pixmap was made on
    IconEntry* next;
};

struct IconCache {
    IconEntry* first;  // newest first
};
constinit ModuleContext<IconCache> icons;

// Looks at the id alone; whether the pixmap still suits the colours and the screen is for
// cached_icon to decide.
IconEntry* find_entry(int id)
{
    for (IconEntry* e = icons->first; e != nullptr; e = e->next) {
        if (e->id == id)
            return e;
    }
    return nullptr;
}

// A pixmap of the icon's bits at the current depth, set bits in the foreground pixel; 0 when
// the server cannot make it.
XResourceId bitmap_pixmap(XResourceId drawable, const XRES_ICON& icon, unsigned long fore,
                          unsigned long back)
{
    const PixmapErrorTrap trap;
    XResourceId pixmap = XCreatePixmapFromBitmapData(
        zeb_display, drawable, reinterpret_cast<char*>(const_cast<unsigned char*>(icon.bits)),
        static_cast<unsigned>(icon.width), static_cast<unsigned>(icon.height), fore, back,
        static_cast<unsigned>(zeb_depth));
    // Xlib hands out the id before the server has answered, so a nonzero id proves nothing; only
    // the trap shows whether the pixmap exists.
    if (trap.failed())
        pixmap = 0;
    return pixmap;
}

void print_icon(WindowRecord& w, const XRES_ICON& icon, int x, int y, unsigned long fore,
                unsigned long back)
{
    // The root window merely tells the server which screen the pixmap is for.
    const XResourceId pixmap = bitmap_pixmap(RootWindow(zeb_display, zeb_screen), icon, fore, back);
    ZEB_REQUIRE(pixmap != 0, 0x003490F1);
    const XImageOwner image(XGetImage(zeb_display, pixmap, 0, 0, static_cast<unsigned>(icon.width),
                                      static_cast<unsigned>(icon.height), AllPlanes, ZPixmap));
    // Freed before the image is tested, so that a failed read does not leave the pixmap behind.
    XFreePixmap(zeb_display, pixmap);
    ZEB_REQUIRE(image.get() != nullptr, 0x00349155);
    // At x 10 and y 20, an icon 32 wide and 16 high gives top 20, left 10, bottom 36, right 42.
    const RECT rect{static_cast<short>(y), static_cast<short>(x),
                    static_cast<short>(y + icon.height), static_cast<short>(x + icon.width)};
    zebvi_pr_draw_bitmap(w.part.print, image.get(), &rect);
}

// The cache entry of the icon with a pixmap in these colours on the current screen; NULL
// when memory fails.
IconEntry* cached_icon(int id, const XRES_ICON& icon, XResourceId drawable, const CTOOLS& tools,
                       unsigned long fore, unsigned long back)
{
    IconEntry* e = find_entry(id);
    // All four must hold. One icon drawn by turns in two colour pairs is therefore made anew at
    // each change.
    if (e != nullptr && e->fore == tools.fore_color && e->back == tools.back_color &&
        e->screen == zeb_screen && e->pixmap != 0)
        return e;
    if (e == nullptr) {
        e = static_cast<IconEntry*>(zebv_mem_zalloc(sizeof(IconEntry)));
        if (e == nullptr) {
            ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
            return nullptr;
        }
        *e = IconEntry{id, icon.width, icon.height, icon.bits, 0, 0, 0, 0, icons->first};
        // Linked in before it has a pixmap: if making one fails, the entry stays valid with pixmap
        // 0 and is reused by the next draw.
        icons->first = e;
    }
    // The entry holds a single pixmap, so the outdated one is released before its id is
    // overwritten.
    if (e->pixmap != 0)
        XFreePixmap(zeb_display, e->pixmap);
    e->fore = tools.fore_color;
    e->back = tools.back_color;
    e->screen = zeb_screen;
    e->pixmap = bitmap_pixmap(drawable, icon, fore, back);
    ZEB_REQUIRE(e->pixmap != 0, 0x0034908D, nullptr);
    return e;
}

}  // namespace

void zebki_icon_draw(WINDOW win, int x, int y, int icon_id)
{
    WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034909B);
    // A copy, so that the print driver's tools can replace it without changing the window's own.
    CTOOLS tools = w->tools;
    if (prints(*w))
        zebvi_pr_get_draw_ctools(w->part.print, &tools);
    const auto* icon = static_cast<const XRES_ICON*>(zebxi_xres_load("ICON", icon_id));
    ZEB_REQUIRE(icon != nullptr && icon->bits != nullptr, 0x0034909C);
    if (zeb_display == nullptr || icon->width < 1 || icon->height < 1)
        return;
    PALETTE palette = zebv_vobj_get_palet(win);
    // Has to come before the pixmap is looked up or made, because cached_icon compares and records
    // zeb_screen.
    zebxi_set_screen_from_window(win);
    const unsigned long fore = zebki_dwin_fg_pixel(palette, tools.fore_color);
    const unsigned long back = zebki_dwin_bg_pixel(palette, tools.back_color);
    // Leaves before a drawable is asked for; printing needs none.
    if (prints(*w))
        return print_icon(*w, *icon, x, y, fore, back);

    const XResourceId drawable = Figure::drawable_of(*w);
    if (drawable == 0)
        return;
    const IconEntry* e = cached_icon(icon_id, *icon, drawable, tools, fore, back);
    if (e == nullptr)
        return;
    // Source and destination have the same size, so the icon is copied without scaling.
    const RECT source{0, 0, static_cast<short>(e->height), static_cast<short>(e->width)};
    const RECT destination{static_cast<short>(y), static_cast<short>(x),
                           static_cast<short>(y + e->height), static_cast<short>(x + e->width)};
    zebki_pmap_draw(win, e->pixmap, &destination, &source);
}

void zebki_icon_free()
{
    // The list is detached first, so it is already empty while its entries are being freed.
    IconEntry* e = std::exchange(icons->first, nullptr);
    while (e != nullptr) {
        // Without a display there is no server to ask, but the entry's memory is still released.
        if (e->pixmap != 0 && zeb_display != nullptr)
            XFreePixmap(zeb_display, e->pixmap);
        // Reads the next pointer and moves e on before the old entry is freed.
        zebv_mem_free(std::exchange(e, e->next));
    }
}

}  // namespace zeb
