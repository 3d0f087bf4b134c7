// Exposures of client areas, gathered into one region per repaint and handed to the window
// as its expose clip for the length of its E_UPDATE.
#include "native/draw/exposure.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/draw/caret.h"
#include "native/draw/draw_state.h"
#include "xm/app/startup.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace zeb {
namespace {

constexpr short kHugeExtent = 10000;

// How queued exposures join the one being handled.
enum ExposeMode : long {
    kEachAlone = 0,       // every Expose is an E_UPDATE of its own
    kAllOfTheWindow = 1,  // all queued exposures of the window
    kOverlapping = 2,     // those that meet the region so far, until the window is reconfigured
};

struct HugeRegion {
    Region master;
};

void free_master(HugeRegion& huge)
{
    if (huge.master != nullptr)
        XDestroyRegion(huge.master);
    huge.master = nullptr;
}

constinit ModuleContext<HugeRegion, nullptr, free_master> huge_region;

// What the mode 2 predicate knows while it searches the queue.
struct Consolidation {
    Window window;
    Region region;
    bool configured;  // the window was reconfigured: nothing queued after that joins
};

// The server sends coordinates as 16-bit values, and Xlib hands them on unsigned; a sent
// exposure above or left of the area has negative ones.
XRectangle exposed_rect(const XEvent& event, int grow)
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (event.type == GraphicsExpose) {
        const XGraphicsExposeEvent& e = event.xgraphicsexpose;
        x = e.x;
        y = e.y;
        width = e.width;
        height = e.height;
    } else {
        const XExposeEvent& e = event.xexpose;
        x = e.x;
        y = e.y;
        width = e.width;
        height = e.height;
    }
    return XRectangle{static_cast<short>(x), static_cast<short>(y),
                      static_cast<unsigned short>(width + grow),
                      static_cast<unsigned short>(height + grow)};
}

bool is_exposure(const XEvent& event)
{
    return event.type == Expose || event.type == GraphicsExpose;
}

// Motif's rectangles stop a pixel short of what the server repaints around them.
void add_exposure(Region region, const XEvent& event)
{
    XRectangle r = exposed_rect(event, 1);
    XUnionRectWithRegion(&r, region, region);
}

Bool overlaps_so_far(Display*, XEvent* event, XPointer argument)
{
    auto& c = *reinterpret_cast<Consolidation*>(argument);
    if (event->xany.window != c.window || c.configured)
        return False;
    if (event->type == ConfigureNotify) {
        c.configured = true;
        return False;
    }
    if (!is_exposure(*event))
        return False;
    const XRectangle r = exposed_rect(*event, 1);
    return XRectInRegion(c.region, r.x, r.y, r.width, r.height) != RectangleOut ? True : False;
}

// The next queued exposure that joins the region, or false.
bool next_exposure(long mode, Consolidation& c, XEvent& next)
{
    switch (mode) {
        case kAllOfTheWindow:
            // ExposureMask also matches NoExpose, whose geometry means nothing.
            while (XCheckWindowEvent(zeb_display, c.window, ExposureMask, &next) != 0) {
                if (is_exposure(next))
                    return true;
            }
            return false;
        case kOverlapping:
            return XCheckIfEvent(zeb_display, &next, overlaps_so_far,
                                 reinterpret_cast<XPointer>(&c)) != 0;
        default:
            return false;
    }
}

Region copy_of(Region region)
{
    Region copy = XCreateRegion();
    XUnionRegion(region, copy, copy);
    return copy;
}

void replace_expose_clip(WindowRecord& w, Region region)
{
    if (w.expose_clip != nullptr)
        XDestroyRegion(w.expose_clip);
    w.expose_clip = region;
    w.clip_dirty = 1;
}

// The bounding box of what the window may paint now; all zero when that is nothing.
RECT update_rect(const WindowRecord& w)
{
    XRectangle box{};
    if (w.user_clip != nullptr && w.expose_clip != nullptr) {
        Region both = XCreateRegion();
        XIntersectRegion(w.user_clip, w.expose_clip, both);
        XClipBox(both, &box);
        XDestroyRegion(both);
    } else if (Region only = w.user_clip != nullptr ? w.user_clip : w.expose_clip) {
        XClipBox(only, &box);
    }
    if (box.width == 0 || box.height == 0)
        return RECT{};
    return RECT{box.y, box.x, static_cast<short>(box.y + box.height),
                static_cast<short>(box.x + box.width)};
}

}  // namespace

RegionRef zebki_region_create_huge()
{
    HugeRegion& huge = huge_region.get();
    if (huge.master == nullptr) {
        huge.master = XCreateRegion();
        XRectangle all{0, 0, kHugeExtent, kHugeExtent};
        XUnionRectWithRegion(&all, huge.master, huge.master);
    }
    return copy_of(huge.master);
}

void send_update(WINDOW win, RegionRef region)
{
    WindowRecord* w = live_window(win);
    if (w == nullptr)
        return;
    replace_expose_clip(*w, copy_of(region));
    EVENT event{};
    event.type = E_UPDATE;
    event.v.update.rect = update_rect(*w);
    zebki_caret_off(win, kCaretHiddenForUpdate);
    zebk_win_dispatch_event(win, &event);
    // The handler may have destroyed the window, its regions and caret with it.
    if (!survived(win))
        return;
    w = live_window(win);
    zebki_caret_on(win, kCaretHiddenForUpdate);
    replace_expose_clip(*w, zebki_region_create_huge());
}

void zebki_expose_callback(WidgetRef, void* window, void* call_data)
{
    const auto* data = static_cast<const XmDrawingAreaCallbackStruct*>(call_data);
    const XEvent* event = data != nullptr ? data->event : nullptr;
    if (event == nullptr || event->type == NoExpose)
        return;
    const WINDOW win = static_cast<WINDOW>(window);
    const WindowRecord* w = live_window(win);
    if (w == nullptr)
        return;
    ZEB_REQUIRE(kind_proper(*w) == WK_TOPLEVEL || kind_proper(*w) == WK_CHILD, 0x0034E510);

    Region region = XCreateRegion();
    Consolidation c{event->xany.window, region, false};
    add_exposure(region, *event);
    XEvent next{};
    while (next_exposure(zebk_vobj_get_attr(nullptr, ATTR_EXPOSE_MODE), c, next))
        add_exposure(region, next);
    send_update(win, region);
    XDestroyRegion(region);
}

RegionRef zebx_win_get_expose_clip(WINDOW win)
{
    const WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034E511, nullptr);
    return w->expose_clip;
}

}  // namespace zeb
