// Scrolling a window's client area, asking for a repaint, and the repaint test.
#include <algorithm>
#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "native/draw/exposure.h"
#include "native/draw/figure.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "xm/window/widget_query.h"
#include "zeb/dwin.h"
#include "zeb/rect.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

constexpr MSG_ID kWindowSystemError = 0x00720000;

// Pixmaps are accepted although invalidating one does nothing, so callers need not treat them
// apart.
bool repaintable(const WindowRecord& w)
{
    const long kind = zeb::kind_proper(w);
    return kind == WK_TOPLEVEL || kind == WK_CHILD || kind == WK_PIXMAP;
}

RECT rect_of(int left, int top, int width, int height)
{
    // The members run top, left, bottom, right, and the last two lie one past the area: left 10
    // and width 40 give right 50.
    return RECT{static_cast<short>(top), static_cast<short>(left), static_cast<short>(top + height),
                static_cast<short>(left + width)};
}

// Asks for the repaint of a band that scrolling left behind, unless it is empty.
void invalidate_band(WINDOW win, int left, int top, int width, int height)
{
    // Testing for zero is enough, since the scrolling code never passes a negative size.
    if (width == 0 || height == 0)
        return;
    const RECT band = rect_of(left, top, width, height);
    zebk_dwin_invalidate_rect(win, &band);
}

}  // namespace

extern "C" {

ZEB_API void zebk_dwin_invalidate_rect(WINDOW win, const RECT* rect)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A274);
    ZEB_REQUIRE(repaintable(*w), 0x0034A279);
    // A pixmap keeps what is drawn in it and is never exposed.
    const zeb::XResourceId target = zeb::widget_window(w->client_widget);
    if (zeb::kind_proper(*w) == WK_PIXMAP || target == 0)
        return;
    // A null rectangle means the whole client area.
    RECT area{};
    if (rect != nullptr)
        area = *rect;
    else
        zebk_vobj_get_client_rect(win, &area);

    // The repaint is requested by sending the window an Expose event, so it arrives through the
    // event queue like one from the server and nothing is painted during this call.
    XEvent event{};
    XExposeEvent& expose = event.xexpose;
    expose.type = Expose;
    expose.send_event = True;
    expose.display = zeb_display;
    expose.window = target;
    expose.x = area.left;
    expose.y = area.top;
    expose.width = area.right - area.left;
    expose.height = area.bottom - area.top;
    // Zero says that no further Expose of the same series follows.
    expose.count = 0;
    // XSendEvent answers zero when the event could not be converted to its wire form; a nonzero
    // answer does not mean it was handled.
    if (XSendEvent(zeb_display, target, True, ExposureMask, &event) == 0)
        ZEB_REPORT(win, SEV_ERROR, kWindowSystemError);
}

ZEB_API void zebk_dwin_scroll_rect(WINDOW win, const RECT* rect, int dh, int dv)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A27E);
    ZEB_REQUIRE(rect != nullptr, 0x0034A283);
    const long kind = zeb::kind_proper(*w);
    if (kind == WK_PRINT || kind == WK_PIXMAP || w->visible == 0)
        return;
    // Needed before zebki_dwin_get_copy_gc below, which answers for the current screen.
    zeb::zebxi_set_screen_from_window(win);
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    RECT r{};
    // Only the part inside the client area scrolls; from here on r is not empty.
    if (zebv_rect_intersect(&r, rect, &client) == FALSE || zebv_rect_is_empty(&r) != FALSE)
        return;
    const zeb::XResourceId drawable = zeb::window_drawable(*w);
    ZEB_REQUIRE(drawable != 0, 0x0034A288);

    // Hidden before the copy, or the caret's image would be moved along with the content.
    zeb::zebki_caret_off(win, zeb::kCaretHiddenByScrolling);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // A negative shift starts reading further in: with r from 0 to 100 and dh = -10, 90 columns
    // are read from x = 10 and written at 0. With dh = 10 they are read from 0 and written at 10.
    const int source_x = r.left - std::min(dh, 0);
    const int source_y = r.top - std::min(dv, 0);
    const int copy_width = width - std::abs(dh);
    const int copy_height = height - std::abs(dv);
    // A shift as large as the rectangle leaves nothing to keep; the bands below then cover all of
    // it.
    if (copy_width > 0 && copy_height > 0) {
        XCopyArea(zeb_display, drawable, drawable, zeb::zebki_dwin_get_copy_gc(win), source_x,
                  source_y, static_cast<unsigned int>(copy_width),
                  static_cast<unsigned int>(copy_height), source_x + dh, source_y + dv);
    }

    // The bands the copy left behind: across the top or bottom, then at the left or right of
    // what remains.
    const int band_height = std::min(height, std::abs(dv));
    // With r from 0 to 100 and dv = -30 the band is 70 to 100. With dv = -150 the maximum holds
    // its top at 0 and its height is limited to 100.
    if (dv != 0)
        invalidate_band(win, r.left, dv > 0 ? r.top : std::max<int>(r.top, r.bottom + dv), width,
                        band_height);
    if (dh != 0) {
        // The side band leaves out the rows of the first band, so the corner is not repainted
        // twice: for a height of 100 and dv = 30 it starts 30 below the top and is 70 high.
        const int band_width = std::min(width, std::abs(dh));
        invalidate_band(win, dh > 0 ? r.left : std::max<int>(r.left, r.right + dh),
                        r.top + std::max(dv, 0), band_width, height - band_height);
    }

    // Runs the repaint before the caret returns, so that the caret is shown over finished content.
    zebk_dwin_update(win);
    // The update's handler may have destroyed the window.
    if (zeb::survived(win))
        zeb::zebki_caret_on(win, zeb::kCaretHiddenByScrolling);
}

ZEB_API BOOLEAN zebk_dwin_is_update_needed(WINDOW win, const RECT* rect)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A28D, FALSE);
    // Printing has no exposed region to test against, so everything is wanted.
    if (zeb::prints(*w))
        return TRUE;
    ZEB_REQUIRE(rect != nullptr, 0x0034A292, FALSE);
    // The visible flag is not consulted for a pixmap, which can be drawn in at any time.
    if (zeb::kind_proper(*w) != WK_PIXMAP && w->visible == 0)
        return FALSE;
    const zeb::XResourceId drawable = zeb::window_drawable(*w);
    // Pixmaps and pictures keep everything drawn in them.
    if (drawable != zeb::widget_window(w->client_widget) || w->expose_clip == nullptr)
        return TRUE;
    // Negative extents are raised to 0 before the conversion, since -5 as unsigned would be an
    // enormous width.
    const int answer =
        XRectInRegion(w->expose_clip, rect->left, rect->top,
                      static_cast<unsigned int>(std::max(rect->right - rect->left, 0)),
                      static_cast<unsigned int>(std::max(rect->bottom - rect->top, 0)));
    // A partial overlap counts as needing the update as well.
    return answer != RectangleOut ? TRUE : FALSE;
}

}  // extern "C"
