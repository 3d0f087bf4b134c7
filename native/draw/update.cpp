// Asking for repaints and making them happen at once: invalidation, scrolling, the immediate
// update and the repaint test.
#include <algorithm>
#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "native/draw/caret.h"
#include "native/draw/draw_state.h"
#include "native/draw/exposure.h"
#include "native/event/trace.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "xm/window/widget_query.h"
#include "zeb/dwin.h"
#include "zeb/rect.h"
#include "zeb/win.h"

namespace zeb {
namespace {

constexpr MSG_ID kWindowSystemError = 0x00720000;

bool is_window_or_child(const WindowRecord& w)
{
    return kind_proper(w) == WK_TOPLEVEL || kind_proper(w) == WK_CHILD;
}

// Where the window's figures go: its pixmap, the picture being recorded, or the X window of
// its client area.
XResourceId drawable_of(const WindowRecord& w)
{
    // The kind is tested before the override, so a pixmap window draws into its pixmap even while
    // an override is set.
    if (kind_proper(w) == WK_PIXMAP)
        return w.pixmap;
    if (w.drawable_override != 0)
        return w.drawable_override;
    return widget_window(w.client_widget);
}

// The exact rectangles of the queued exposures of one type, added to the region.
void take_queued(Window window, int type, const char* label, Region region)
{
    XEvent event{};
    // Takes matching events off the queue without waiting, so the loop ends when none is left;
    // events of other types or windows stay queued.
    while (XCheckTypedWindowEvent(zeb_display, window, type, &event) != 0) {
        zebx_dump_xevent(label, &event);
        const bool graphics = type == GraphicsExpose;
        const int x = graphics ? event.xgraphicsexpose.x : event.xexpose.x;
        const int y = graphics ? event.xgraphicsexpose.y : event.xexpose.y;
        const int width = graphics ? event.xgraphicsexpose.width : event.xexpose.width;
        const int height = graphics ? event.xgraphicsexpose.height : event.xexpose.height;
        XRectangle r{static_cast<short>(x), static_cast<short>(y),
                     static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
        XUnionRectWithRegion(&r, region, region);
    }
}

void invalidate_band(WINDOW win, short left, short top, int width, int height)
{
    // zebk_dwin_scroll_rect may pass an empty rest, as when it scrolls by the full height, and no
    // Expose event must go out for it.
    if (width <= 0 || height <= 0)
        return;
    const RECT band{top, left, static_cast<short>(top + height), static_cast<short>(left + width)};
    zebk_dwin_invalidate_rect(win, &band);
}

}  // namespace
}  // namespace zeb

extern "C" {

ZEB_API void zebk_dwin_update(WINDOW win)
{
    using namespace zeb;
    const WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034E516);
    ZEB_REQUIRE(is_window_or_child(*w), 0x0034E517);
    const Window window = widget_window(w->client_widget);
    if (window == 0)
        return;
    // Sends the buffered requests and waits for the server, so that exposures caused earlier, also
    // those from zebk_dwin_invalidate_rect, are in the queue before it is read. False keeps the
    // events already queued.
    XSync(zeb_display, False);
    Region region = XCreateRegion();
    take_queued(window, Expose, "UpdateCombined", region);
    // Areas that XCopyArea could not fill, because their source was covered, arrive as
    // GraphicsExpose; joining them to the same region gives the window one update instead of two.
    take_queued(window, GraphicsExpose, "Combined", region);
    if (XEmptyRegion(region) == 0)
        send_update(win, region);
    XDestroyRegion(region);
}

// Marks an area for repainting by sending the window an Expose event through the X server. Nothing
// is painted here: the event waits in the queue until zebk_dwin_update or the event loop takes it.
// A NULL rect means the whole client area.
ZEB_API void zebk_dwin_invalidate_rect(WINDOW win, const RECT* rect)
{
    using namespace zeb;
    const WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034E518);
    ZEB_REQUIRE(is_window_or_child(*w) || kind_proper(*w) == WK_PIXMAP, 0x0034E519);
    // A pixmap has no exposures: whatever is drawn into it stays.
    const Window window = widget_window(w->client_widget);
    if (kind_proper(*w) == WK_PIXMAP || window == 0)
        return;
    RECT r{};
    if (rect != nullptr)
        r = *rect;
    else
        zebk_vobj_get_client_rect(win, &r);

    XEvent event{};
    XExposeEvent& e = event.xexpose;
    e.type = Expose;
    e.send_event = True;
    e.display = zeb_display;
    e.window = window;
    e.x = r.left;
    e.y = r.top;
    e.width = r.right - r.left;
    e.height = r.bottom - r.top;
    e.count = 0;
    // Zero means only that Xlib could not encode the event; a window that the server rejects shows
    // up later, as an X error.
    if (XSendEvent(zeb_display, window, True, ExposureMask, &event) == 0)
        ZEB_REPORT(win, SEV_ERROR, kWindowSystemError);
}

// Moves the contents of rect right by dh and down by dv, negative values going left and up. Pixels
// that stay inside are copied, the uncovered strips are invalidated, and the update at the end
// repaints them before the call returns.
ZEB_API void zebk_dwin_scroll_rect(WINDOW win, const RECT* rect, int dh, int dv)
{
    using namespace zeb;
    ZEB_REQUIRE(rect != nullptr, 0x0034E51A);
    const WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034E51B);
    if (kind_proper(*w) == WK_PRINT || kind_proper(*w) == WK_PIXMAP || w->visible == 0)
        return;
    zebxi_set_screen_from_window(win);
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    RECT r{};
    // From here on r lies within the client area, so neither the copy nor the strips reach outside
    // it.
    if (zebv_rect_intersect(&r, rect, &client) == FALSE || zebv_rect_is_empty(&r) != FALSE)
        return;

    // The caret must go before the copy, or its image would move along with the pixels.
    zebki_caret_off(win, kCaretHiddenForScrolling);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // For a rectangle of 100 by 50 at (0, 0) with dh 10 and dv -20, the source is (0, 20), the
    // size 90 by 30 and the target (10, 0).
    const int source_x = r.left - std::min(dh, 0);
    const int source_y = r.top - std::min(dv, 0);
    const int copy_width = width - std::abs(dh);
    const int copy_height = height - std::abs(dv);
    const XResourceId drawable = drawable_of(*w);
    // A shift as large as the rectangle leaves nothing to copy; the strips below then cover all of
    // it.
    if (copy_width > 0 && copy_height > 0 && drawable != 0 && zebki_dwin_get_draw_gc(win)) {
        XCopyArea(zeb_display, drawable, drawable, zebki_dwin_get_copy_gc(win), source_x, source_y,
                  static_cast<unsigned int>(copy_width), static_cast<unsigned int>(copy_height),
                  source_x + dh, source_y + dv);
    }

    // In the same example the first strip is the bottom 20 rows at full width, and the second the
    // left 10 columns of the 30 rows above. Leaving out the first strip's rows keeps the corner
    // from being invalidated twice.
    const int band_height = std::min(height, std::abs(dv));
    if (dv > 0)
        invalidate_band(win, r.left, r.top, width, band_height);
    else if (dv < 0)
        invalidate_band(win, r.left, static_cast<short>(std::max<int>(r.top, r.bottom + dv)), width,
                        band_height);
    const short rest_top = static_cast<short>(r.top + std::max(dv, 0));
    const int rest_height = height - band_height;
    const int band_width = std::min(width, std::abs(dh));
    if (dh > 0)
        invalidate_band(win, r.left, rest_top, band_width, rest_height);
    else if (dh < 0)
        invalidate_band(win, static_cast<short>(std::max<int>(r.left, r.right + dh)), rest_top,
                        band_width, rest_height);

    zebk_dwin_update(win);
    // An E_UPDATE handler may have destroyed the window.
    if (survived(win))
        zebki_caret_on(win, kCaretHiddenForScrolling);
}

ZEB_API BOOLEAN zebk_dwin_is_update_needed(WINDOW win, const RECT* rect)
{
    using namespace zeb;
    const WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034E51C, FALSE);
    if (kind_proper(*w) == WK_PRINT)
        return TRUE;
    if (kind_proper(*w) != WK_PIXMAP && w->visible == 0)
        return FALSE;
    // Drawing that goes elsewhere than to the client's X window is not limited by an exposure, so
    // the answer is yes before rect is looked at.
    if (drawable_of(*w) != widget_window(w->client_widget) || w->client_widget == nullptr)
        return TRUE;
    ZEB_REQUIRE(rect != nullptr, 0x0034E51D, FALSE);
    // Without an exposure clip no repaint restricts the drawing, so every rectangle counts as
    // needed.
    if (w->expose_clip == nullptr)
        return TRUE;
    // A reversed rectangle gets size 0 here; a negative difference would turn into a huge unsigned
    // one.
    const int in = XRectInRegion(w->expose_clip, rect->left, rect->top,
                                 static_cast<unsigned int>(std::max(rect->right - rect->left, 0)),
                                 static_cast<unsigned int>(std::max(rect->bottom - rect->top, 0)));
    return in != RectangleOut ? TRUE : FALSE;
}

}  // extern "C"
