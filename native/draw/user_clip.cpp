// The application's clip of a window: one rectangle, kept as a region so that drawing can
// cut it down to the exposure being repainted.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/error/report.h"
#include "native/draw/draw_state.h"
#include "native/draw/exposure.h"
#include "print/tools.h"
#include "zeb/dwin.h"

namespace zeb {
namespace {

constexpr long kClippedKinds = WK_TOPLEVEL | WK_CHILD | WK_PRINT | WK_PIXMAP;
// Stands in for a NULL rect, so removing the clip really sets one from 0 to 10000 both ways.
constexpr RECT kEverything{0, 0, 10000, 10000};

bool clipped(const WindowRecord* w)
{
    return w != nullptr && (kind_proper(*w) & kClippedKinds) != 0;
}

}  // namespace

// The region still belongs to the window, and the next zebk_dwin_set_clip destroys it, so callers
// must neither free nor keep it. NULL means that no clip was set.
RegionRef zebx_win_get_user_clip(WINDOW win)
{
    const WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034E512, nullptr);
    return w->user_clip;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_dwin_set_clip(WINDOW win, const RECT* rect)
{
    using namespace zeb;
    WindowRecord* w = live_window(win);
    ZEB_REQUIRE(clipped(w), 0x0034E513);
    const RECT& r = rect != nullptr ? *rect : kEverything;
    if (kind_proper(*w) == WK_PRINT)
        return zebvi_pr_set_clip(w->part.print, &r);
    Region region = XCreateRegion();
    XRectangle box{r.left, r.top, static_cast<unsigned short>(r.right - r.left),
                   static_cast<unsigned short>(r.bottom - r.top)};
    // An empty or reversed rectangle leaves the region empty, which clips everything away. The
    // test is needed because a width of -30 would be stored as 65506.
    if (r.right > r.left && r.bottom > r.top)
        XUnionRectWithRegion(&box, region, region);
    if (w->user_clip != nullptr)
        XDestroyRegion(w->user_clip);
    w->user_clip = region;
    // Only the record has changed so far; the flag marks the clip as still to be loaded.
    w->clip_dirty = 1;
}

ZEB_API RECT* zebk_dwin_get_clip(WINDOW win, RECT* rect)
{
    using namespace zeb;
    const WindowRecord* w = live_window(win);
    ZEB_REQUIRE(clipped(w), 0x0034E514, rect);
    ZEB_REQUIRE(rect != nullptr, 0x0034E515, rect);
    if (kind_proper(*w) == WK_PRINT) {
        zebvi_pr_get_clip(w->part.print, rect);
        return rect;
    }
    // Starts at zero, so a window without a clip reads back as an empty rectangle at the origin,
    // just like one with an empty clip.
    XRectangle box{};
    if (w->user_clip != nullptr)
        XClipBox(w->user_clip, &box);
    *rect = RECT{box.y, box.x, static_cast<short>(box.y + box.height),
                 static_cast<short>(box.x + box.width)};
    return rect;
}

}  // extern "C"
