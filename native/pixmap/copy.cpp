// Copying a rectangle of an X pixmap into a window, scaled and mirrored.
#include <algorithm>

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "native/draw/caret.h"
#include "native/draw/figure.h"
#include "native/draw/gc.h"
#include "native/draw/live_window.h"
#include "native/image/capture.h"
#include "native/image/draw.h"
#include "native/pixmap/copy_plan.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "print/driver.h"
#include "print/images.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/image.h"
#include "zeb/palette.h"
#include "zeb/win.h"

namespace zeb {
namespace {

constexpr MSG_ID kPrintCopyFailed = 0x00737926;
constexpr MSG_ID kCopyFailed = 0x00737927;

// One side of a rectangle with its direction taken out: start is the lower edge, length is never
// negative, and backwards tells that the edges were given in reverse.
struct Span {
    int start;
    int length;
    bool backwards;
};

Span span(short from, short to)
{
    // The edges 10 to 4 become start 4, length 6, backwards. The difference is taken as int, so
    // even the widest pair of short edges does not overflow.
    return from <= to ? Span{from, to - from, false} : Span{to, from - to, true};
}

AxisMap axis(const Span& destination, const Span& source, int visible_start, int visible_end)
{
    // Two reversals cancel out: the copy is mirrored only when exactly one of the two rectangles
    // runs backwards on this axis.
    return AxisMap{destination.start,
                   destination.length,
                   source.start,
                   source.length,
                   visible_start,
                   visible_end - visible_start,
                   destination.backwards != source.backwards};
}

// Frees a scaled copy, never the source.
class ScaledCopy {
public:
    explicit ScaledCopy(const ScaledPart& part) : part_(part) {}
    ~ScaledCopy()
    {
        // The part is not owned when it names the source pixmap itself, which belongs to the
        // caller.
        if (part_.owned)
            XFreePixmap(zeb_display, part_.pixmap);
    }
    // A copy would free the same pixmap a second time.
    ScaledCopy(const ScaledCopy&) = delete;
    ScaledCopy& operator=(const ScaledCopy&) = delete;

    const ScaledPart& operator*() const { return part_; }

private:
    ScaledPart part_;
};

class ImageOwner {
public:
    explicit ImageOwner(IMAGE image) : image_(image) {}
    ~ImageOwner() { zebv_image_destroy(image_); }
    ImageOwner(const ImageOwner&) = delete;
    ImageOwner& operator=(const ImageOwner&) = delete;

    IMAGE get() const { return image_; }

private:
    IMAGE image_;
};

// The default palette of a screen, which reads the pixels of its pixmaps. The toolkit keeps
// that of the creation screen at hand, so the screen is the creation screen while it is asked.
PALETTE default_palette_of(int screen)
{
    // A palette set on the screen's record wins over the default one.
    if (const ScreenRecord* r = screen_record(screen); r != nullptr && r->palette != nullptr)
        return r->palette;
    if (screen == 0)
        return zebv_palet_default();
    // The previous creation screen is kept and put back below, so that windows created later are
    // not affected by this lookup.
    const int creation = zebxi_set_window_creation_screen(screen);
    PALETTE palette = zebv_palet_default();
    zebxi_set_window_creation_screen(creation);
    // Asking for the palette and switching the creation screen may move the current screen;
    // callers go on with X calls that need this one.
    zebxi_set_screen_from_handle(screen);
    return palette;
}

RECT whole(IMAGE image)
{
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    // RECT lists top, left, bottom, right, hence the height before the width.
    return RECT{0, 0, height, width};
}

}  // namespace

std::optional<CopyPlan> plan_copy(const RECT& destination, const RECT& source, const RECT& client)
{
    const Span dh = span(destination.left, destination.right);
    const Span dv = span(destination.top, destination.bottom);
    const Span sh = span(source.left, source.right);
    const Span sv = span(source.top, source.bottom);
    // The destination cut to the client area. Each edge is one of the short values passed in, so
    // the casts lose nothing.
    const RECT visible{
        static_cast<short>(std::max<int>(dv.start, client.top)),
        static_cast<short>(std::max<int>(dh.start, client.left)),
        static_cast<short>(std::min<int>(dv.start + dv.length, client.bottom)),
        static_cast<short>(std::min<int>(dh.start + dh.length, client.right)),
    };
    // An empty source is refused as well, since there is nothing to stretch over the destination.
    if (visible.right <= visible.left || visible.bottom <= visible.top || sh.length == 0 ||
        sv.length == 0)
        return std::nullopt;
    // The maps keep the uncut destination next to the visible part, so clipping does not change
    // the scale. A destination from -10 to 90 in a client area from 0 to 50 keeps start -10 and
    // length 100, with 50 visible from 0.
    return CopyPlan{visible, axis(dh, sh, visible.left, visible.right),
                    axis(dv, sv, visible.top, visible.bottom)};
}

IMAGE pixmap_part_image(XResourceId pixmap, const CopyPlan& plan)
{
    const std::optional<ScaledPart> part = scale_pixmap(pixmap, plan.horizontal, plan.vertical);
    if (!part)
        return nullptr;
    // Takes over the scaled pixmap before the image is made, so it is freed even when that fails.
    const ScaledCopy scaled(*part);
    const short width = static_cast<short>(plan.horizontal.visible_length);
    const short height = static_cast<short>(plan.vertical.visible_length);
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, width, height);
    if (image == nullptr)
        return nullptr;
    const RECT into{0, 0, height, width};
    const RECT from{static_cast<short>(part->y), static_cast<short>(part->x),
                    static_cast<short>(part->y + height), static_cast<short>(part->x + width)};
    const int screen = zeb_current_screen_handle;
    // The part may sit at an offset inside its pixmap, so the source rectangle starts at its x and
    // y, while the image is filled from 0. The current screen must be the pixmap's, because its
    // palette translates the pixels.
    zebki_image_get_from_xpmap(image, part->pixmap, default_palette_of(screen), &into, &from);
    return image;
}

BOOLEAN zebki_pmap_draw(WINDOW win, XResourceId pixmap, const RECT* destination, const RECT* source)
{
    WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0073792A, FALSE);
    ZEB_REQUIRE(destination != nullptr && source != nullptr, 0x0073792B, FALSE);
    // A hidden window ignores drawing.
    const XResourceId drawable = prints(*w) ? 0 : Figure::drawable_of(*w);
    // Nothing to draw counts as success. A print window passes although its drawable is 0, because
    // it is drawn through an image.
    if (pixmap == 0 || (!prints(*w) && drawable == 0))
        return TRUE;
    // The pixmap carries no screen of its own here: the screen that is current on entry is taken
    // as its screen, so it has to be read before the window's is selected.
    const int pixmap_screen = zeb_current_screen_handle;
    zebxi_set_screen_from_window(win);
    const int window_screen = zeb_current_screen_handle;
    // The page of a print window, the pixmap of a pixmap window, the client area of any other.
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    const std::optional<CopyPlan> plan = plan_copy(*destination, *source, client);
    if (!plan)
        return TRUE;
    const RECT& visible = plan->visible;

    // The pixmap is scaled on its own screen: a context of another screen does not fit it.
    zebxi_set_screen_from_handle(pixmap_screen);
    // XCopyArea needs both drawables on the same screen and of the same depth, and a print window
    // has no drawable at all. Both cases read the pixels into an image and draw that instead.
    if (prints(*w) || pixmap_screen != window_screen) {
        const ImageOwner image(pixmap_part_image(pixmap, *plan));
        zebxi_set_screen_from_window(win);
        // Covers a failed scaling and a failed image alike, as both give NULL.
        if (image.get() == nullptr) {
            ZEB_REPORT(win, SEV_ERROR, prints(*w) ? kPrintCopyFailed : kCopyFailed);
            return FALSE;
        }
        RECT from = whole(image.get());
        if (prints(*w))
            zebvi_pr_draw_image(w->part.print, image.get(), &visible, &from);
        else
            zebki_image_draw(win, image.get(), &visible, &from);
        return TRUE;
    }

    const std::optional<ScaledPart> part = scale_pixmap(pixmap, plan->horizontal, plan->vertical);
    if (!part) {
        ZEB_REPORT(win, SEV_ERROR, kCopyFailed);
        return FALSE;
    }
    // Lives until the return. X handles requests in order, so freeing the pixmap then does not
    // disturb the copy already requested.
    const ScaledCopy scaled(*part);
    GC gc = zebki_dwin_get_draw_gc(win);
    // Stays in scope until after XCopyArea, so that the caret is out of the way while the pixels
    // change.
    const CaretHidden caret(win);
    zebki_dwin_mode(win);
    zebki_dwin_clip(win);
    // Scaling and mirroring are already done, so this is a plain copy of the visible size, placed
    // at the visible corner.
    XCopyArea(zeb_display, part->pixmap, drawable, gc, part->x, part->y,
              static_cast<unsigned>(plan->horizontal.visible_length),
              static_cast<unsigned>(plan->vertical.visible_length), visible.left, visible.top);
    return TRUE;
}

}  // namespace zeb
