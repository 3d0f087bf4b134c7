// Pictures: what a window draws into a rectangle, recorded into a pixmap and drawn again.
#include "native/pixmap/picture.h"

#include <algorithm>
#include <utility>

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/draw/gc.h"
#include "native/draw/live_window.h"
#include "native/pixmap/dump.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "xm/clipboard/clipboard.h"
#include "xm/window/task_window.h"
#include "zeb/memory.h"
#include "zeb/pixmap.h"

namespace zeb {
namespace {

constexpr MSG_ID kOutOfMemory = 0x00510000;

// A handle is simply the record's address; live_picture is the way back, with a check.
PICTURE handle(PictureRecord* record)
{
    return reinterpret_cast<PICTURE>(record);
}

}  // namespace

// The handle is looked up among the live pictures before it is used as a pointer, so a destroyed
// picture or another kind of handle gives NULL without its memory being read.
PictureRecord* live_picture(PICTURE picture)
{
    return live::contains(picture, live::Kind::picture) ? reinterpret_cast<PictureRecord*>(picture)
                                                        : nullptr;
}

PICTURE zebki_pict_wrap(XResourceId pixmap, int screen)
{
    auto* p = static_cast<PictureRecord*>(zebv_mem_zalloc(sizeof(PictureRecord)));
    // A record that cannot be registered is given back, since live_picture would never find it.
    if (p == nullptr || !live::add(p, live::Kind::picture)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        zebv_mem_free(p);
        return nullptr;
    }
    *p = PictureRecord{pixmap, screen};
    return handle(p);
}

XResourceId zebki_pict_pixmap(PICTURE picture)
{
    const PictureRecord* p = live_picture(picture);
    return p != nullptr ? p->pixmap : 0;
}

namespace {

// The picture of a pixmap that the toolkit made; the pixmap goes when the picture cannot be
// made.
PICTURE picture_of(XResourceId pixmap, int screen)
{
    // A pixmap of 0 still gets a picture: it is valid and can be destroyed, but it draws nothing
    // and cannot be locked as a dump.
    PICTURE picture = zebki_pict_wrap(pixmap, screen);
    if (picture == nullptr)
        zebki_pmap_free_xpixmap(pixmap);
    return picture;
}

}  // namespace

// Redirects the window's drawing until zebki_pict_close; a second open before that is an error.
// For left 20, top 10, right 120, bottom 60 the target is 120 by 60 and the origin (20, 10), from
// which closing cuts a picture of 100 by 50.
BOOLEAN zebki_pict_open(WINDOW win, const RECT* rect)
{
    WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr && rect != nullptr, 0x00737928, FALSE);
    ZEB_REQUIRE(w->drawable_override == 0, 0x00737929, FALSE);
    RECT r{std::max<short>(rect->top, 0), std::max<short>(rect->left, 0),
           std::max<short>(rect->bottom, 0), std::max<short>(rect->right, 0)};
    // X has no empty pixmaps, so an empty rectangle, or one wholly at negative coordinates,
    // records a single pixel.
    if (r.right <= r.left || r.bottom <= r.top)
        r = RECT{0, 0, 1, 1};
    // Drawing keeps the window's coordinates: the target reaches from (0, 0) to the corner.
    const XResourceId target = zebki_pmap_create_xpixmap(win, r.right, r.bottom);
    // The window is still unchanged here, so a failed open must not be followed by a close.
    if (target == 0)
        return FALSE;
    w->drawable_override = target;
    w->picture_origin_x = r.left;
    w->picture_origin_y = r.top;
    return TRUE;
}

PICTURE zebki_pict_close(WINDOW win)
{
    WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr && w->drawable_override != 0, 0x0073792C, nullptr);
    // The window gets its own drawable back before anything below can fail.
    const XResourceId target = std::exchange(w->drawable_override, 0);
    const int left = std::exchange(w->picture_origin_x, 0);
    const int top = std::exchange(w->picture_origin_y, 0);
    const int screen = zebxi_screen_handle_of_window(win);
    // The target then has just the picture's size and becomes the picture without a copy.
    if (left == 0 && top == 0)
        return picture_of(target, screen);

    int width = 0;
    int height = 0;
    drawable_size(target, width, height);
    // Both sides are at least 1, because zebki_pict_open keeps right above left and bottom above
    // top.
    const XResourceId pixmap = zebki_pmap_create_xpixmap(win, width - left, height - top);
    if (pixmap != 0) {
        XCopyArea(zeb_display, target, pixmap, zebki_dwin_current_copy_gc(), left, top,
                  static_cast<unsigned>(width - left), static_cast<unsigned>(height - top), 0, 0);
    }
    zebki_pmap_free_xpixmap(target);
    return picture_of(pixmap, screen);
}

void zebki_pict_draw(WINDOW win, PICTURE picture, const RECT* destination)
{
    const PictureRecord* p = live_picture(picture);
    ZEB_REQUIRE(p != nullptr, 0x0073792D);
    int width = 0;
    int height = 0;
    // A picture without a usable pixmap is skipped silently; only a dead handle is an error.
    if (p->pixmap == 0 || !drawable_size(p->pixmap, width, height))
        return;
    const RECT source{0, 0, static_cast<short>(height), static_cast<short>(width)};
    // zebki_pmap_draw expects the pixmap to lie on the current screen.
    zebxi_set_screen_from_handle(p->screen);
    zebki_pmap_draw(win, p->pixmap, destination, &source);
}

}  // namespace zeb

extern "C" {

// The lock and the clipboard let go while the picture is still live. The record leaves the
// registry before its memory is freed, so that the address does not pass for a picture once it is
// reused.
ZEB_API void zebk_pict_destroy(PICTURE picture)
{
    using namespace zeb;
    PictureRecord* p = live_picture(picture);
    ZEB_REQUIRE(p != nullptr, 0x0025EA53);
    unlock_dump_of_destroyed_picture();
    zebxi_cb_forget_picture(picture);
    zebki_pmap_free_xpixmap(p->pixmap);
    live::remove(p);
    zebv_mem_free(p);
}

ZEB_API BOOLEAN zebk_pict_is_valid(PICTURE picture)
{
    return zeb::live_picture(picture) != nullptr ? TRUE : FALSE;
}

// Takes an X pixmap, not a PICTURE; the caller destroys the image.
ZEB_API XImage* zebk_pict_to_ximage(unsigned long pixmap)
{
    return zeb::zebki_pmap_xpixmap_to_ximage(pixmap);
}

// Answers an X pixmap, not a PICTURE, or 0 on failure. The image stays the caller's.
ZEB_API unsigned long zebk_ximage_to_pict(XImage* image)
{
    using namespace zeb;
    if (image == nullptr)
        return 0;
    const XResourceId pixmap = zebki_pmap_create_xpixmap(xm_task_win, image->width, image->height);
    if (pixmap != 0) {
        XPutImage(zeb_display, pixmap, zebki_dwin_current_copy_gc(), image, 0, 0, 0, 0,
                  static_cast<unsigned>(image->width), static_cast<unsigned>(image->height));
    }
    return pixmap;
}

}  // extern "C"
