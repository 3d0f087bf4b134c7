// Pixmap windows and the toolkit's X pixmaps.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/draw/gc.h"
#include "native/draw/live_window.h"
#include "native/pixmap/error_trap.h"
#include "native/pixmap/pixmap.h"
#include "native/pixmap/pixmap_sizes.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "xm/window/create.h"
#include "xm/window/widget_query.h"
#include "zeb/dwin.h"
#include "zeb/pixmap.h"

namespace zeb {
namespace {

// The number both failures of zebki_pmap_create_xpixmap report: a size out of range and a pixmap
// the server refused.
constexpr MSG_ID kPixmapNotCreated = 0x00737925;
// The largest value that a short holds. zebk_pmap_create stores both sides in short fields, where
// 32768 would turn negative.
constexpr int kLongestSide = 32767;

// Windows that show their drawing have an X window to make pixmaps on; the others, and
// windows not yet realised, use the root window of their screen.
XResourceId pixmap_parent(const WindowRecord* w)
{
    if (w != nullptr && (kind_proper(*w) == WK_TOPLEVEL || kind_proper(*w) == WK_CHILD)) {
        if (const XResourceId window = widget_window(w->client_widget))
            return window;
    }
    return RootWindow(zeb_display, zeb_screen);
}

}  // namespace

// Answers 0 on failure. The caller owns the pixmap and should give it back through
// zebki_pmap_free_xpixmap, which drops the remembered size as well.
XResourceId zebki_pmap_create_xpixmap(WINDOW win, int width, int height)
{
    if (zeb_display == nullptr)
        return 0;
    const WindowRecord* w = live_window(win);
    // Comes before the creation because pixmap_parent and XCreatePixmap read zeb_screen and
    // zeb_depth, which this switch sets. A window that is not live counts as NULL.
    zebxi_set_screen_from_window(w != nullptr ? win : nullptr);
    // Tested before the casts to unsigned, which would turn a width of -1 into 4294967295.
    if (width < 1 || width > kLongestSide || height < 1 || height > kLongestSide) {
        ZEB_REPORT(win, SEV_ERROR, kPixmapNotCreated);
        return 0;
    }
    XResourceId pixmap = 0;
    {
        // XCreatePixmap answers an id even when the server then refuses the pixmap, so only the
        // trap tells whether the id is good.
        const PixmapErrorTrap trap;
        pixmap = XCreatePixmap(zeb_display, pixmap_parent(w), static_cast<unsigned>(width),
                               static_cast<unsigned>(height), static_cast<unsigned>(zeb_depth));
        if (trap.failed())
            pixmap = 0;
    }
    if (pixmap == 0) {
        ZEB_REPORT(win, SEV_ERROR, kPixmapNotCreated);
        return 0;
    }
    // Reached only for a pixmap that exists, so a refused id never gets a remembered size.
    remember_pixmap_size(pixmap, width, height);
    return pixmap;
}

void zebki_pmap_free_xpixmap(XResourceId pixmap)
{
    if (pixmap == 0 || zeb_display == nullptr)
        return;
    // Xlib can hand out a freed id again; a size left behind would then be taken for that of the
    // new pixmap.
    forget_pixmap_size(pixmap);
    XFreePixmap(zeb_display, pixmap);
}

// Tries the remembered sizes first, as XGetGeometry has to wait for the server's answer.
bool drawable_size(XResourceId drawable, int& width, int& height)
{
    if (remembered_pixmap_size(drawable, width, height))
        return true;
    if (drawable == 0 || zeb_display == nullptr)
        return false;
    // An id that the server does not know raises an X error besides the zero status, and Xlib's
    // default handler would end the program.
    const PixmapErrorTrap trap;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned w = 0;
    unsigned h = 0;
    unsigned border = 0;
    unsigned depth = 0;
    const Status known =
        XGetGeometry(zeb_display, drawable, &root, &x, &y, &w, &h, &border, &depth);
    if (trap.failed() || known == 0)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The image is a copy in client memory that the caller frees with XDestroyImage. NULL when the
// size cannot be found or the read fails.
XImage* zebki_pmap_xpixmap_to_ximage(XResourceId pixmap)
{
    int width = 0;
    int height = 0;
    if (!drawable_size(pixmap, width, height))
        return nullptr;
    const PixmapErrorTrap trap;
    XImage* image = XGetImage(zeb_display, pixmap, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    // An image that came along with an X error is dropped, so a caller never gets one from a
    // failed read.
    if (trap.failed() && image != nullptr) {
        XDestroyImage(image);
        image = nullptr;
    }
    return image;
}

// Releases what the window holds but not its record. The fields are cleared, so a second call
// finds nothing to free.
void zebki_pmap_destroy(WINDOW win)
{
    WindowRecord* w = live_window(win);
    if (w == nullptr)
        return;
    if (w->user_clip != nullptr)
        XDestroyRegion(w->user_clip);
    w->user_clip = nullptr;
    zebki_pmap_free_xpixmap(w->pixmap);
    w->pixmap = 0;
}

}  // namespace zeb

extern "C" {

// The pixmap is made first, so that a refused size or a server failure leaves no window to undo.
// The unnamed argument is ignored.
ZEB_API WINDOW zebk_pmap_create(WINDOW parent, int, int width, int height)
{
    using namespace zeb;
    const XResourceId pixmap = zebki_pmap_create_xpixmap(parent, width, height);
    if (pixmap == 0)
        return nullptr;
    WINDOW win = zebxi_new_empty_window(W_PIXMAP, parent);
    if (win == nullptr) {
        zebki_pmap_free_xpixmap(pixmap);
        return nullptr;
    }
    WindowRecord& w = *record(win);
    w.pixmap = pixmap;
    w.enabled = 1;
    w.visible = 1;
    w.client_width = static_cast<short>(width);
    w.client_height = static_cast<short>(height);
    // Height goes before width: a pixmap 200 wide and 100 high gets RECT{0, 0, 100, 200}.
    w.outer_rect = RECT{0, 0, static_cast<short>(height), static_cast<short>(width)};
    zebki_dwin_tools_init(win);
    zebk_dwin_set_clip(win, &w.outer_rect);
    return win;
}

// Takes any pointer: it is looked up among the live windows before its fields are read.
ZEB_API BOOLEAN zebk_pmap_is_valid(void* object)
{
    if (!zeb::live::contains(object, zeb::live::Kind::window))
        return FALSE;
    const zeb::WindowRecord& w = *static_cast<const zeb::WindowRecord*>(object);
    const bool pixmap =
        w.head.magic == WINDOW_MAGIC && (w.head.kind & WK_TEXTEDIT) == 0 && w.type == W_PIXMAP;
    return pixmap ? TRUE : FALSE;
}

}  // extern "C"
