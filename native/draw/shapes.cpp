// Rectangles, rounded rectangles, ovals, pies and arcs.
#include <algorithm>

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "native/draw/angles.h"
#include "native/draw/figure.h"
#include "print/figures.h"
#include "zeb/dwin.h"
#include "zeb/rect.h"
#include "zeb/win.h"

namespace {

using zeb::Box;
using zeb::Figure;
using zeb::Target;
using zeb::WindowRecord;
using zeb::XResourceId;

// Right and bottom both at this value reach to the edge of the client area.
constexpr short kToClientEdge = 0x7FFF;
// X measures arc angles in 64ths of a degree, so a full circle is 23040 and a quarter 5760.
constexpr int kFullCircle = 360 * 64;
constexpr int kQuarter = 90 * 64;

// Xlib takes sizes as unsigned, so a negative length would wrap to a huge one; it must be excluded
// before the call.
unsigned int side(int length)
{
    return static_cast<unsigned int>(length);
}

// The rectangle that a fill covers when no outline follows. One pixel wide or high, it stops
// one pixel short in the other direction, which existing drawings expect.
XRectangle fill_without_outline(const Box& box)
{
    // An outline on a box of width 9 touches 10 columns, so the fill adds one to cover the same
    // pixels. A box 9 by 4 fills 10 by 5, while one 0 by 4 fills 1 by 4.
    int width = box.width + 1;
    int height = box.height + 1;
    if (box.width == 0) {
        width = 1;
        height = box.height;
    } else if (box.height == 0) {
        width = box.width;
        height = 1;
    }
    return XRectangle{static_cast<short>(box.left), static_cast<short>(box.top),
                      static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
}

// The rounded rectangle of a box: four corner arcs of 2rx by 2ry.
struct Rounded {
    // Counter-clockwise from the top right: top right, top left, bottom left, bottom right.
    XArc corners[4];
    // The cross left between the corner arcs: twelve corners, with the first repeated to close the
    // path.
    XPoint inside[13];
    // The straight top, left, bottom and right sides, each running between the ends of two arcs.
    XSegment edges[4];
};

// Takes the rectangle itself, not its outline box, and subtracts the one pixel for the exclusive
// right and bottom here. Passing a box that is already reduced would shrink the shape twice. The
// radii must be positive and at most half the box, or the corners would overlap.
Rounded rounded(const RECT& rect, int rx, int ry)
{
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    const auto s = [](int v) { return static_cast<short>(v); };
    const auto arc = [&](int x, int y, int start) {
        return XArc{s(x),
                    s(y),
                    static_cast<unsigned short>(2 * rx),
                    static_cast<unsigned short>(2 * ry),
                    s(start),
                    s(kQuarter)};
    };
    // For a rectangle from 0,0 to 100,60 with rx 10 and ry 5, the top right arc starts at x = 100
    // - 1 - 20 = 79 and, being 20 wide, ends at 99, the last column. The lower arcs start at y =
    // 60 - 1 - 10 = 49 and end at 59. The top edge runs from x = 89 to 10.
    Rounded shape{
        {arc(r - 1 - 2 * rx, t, 0), arc(l, t, kQuarter), arc(l, b - 1 - 2 * ry, 2 * kQuarter),
         arc(r - 1 - 2 * rx, b - 1 - 2 * ry, 3 * kQuarter)},
        {{s(r - 1), s(t + ry)},
         {s(r - rx - 1), s(t + ry)},
         {s(r - rx - 1), s(t)},
         {s(l + rx), s(t)},
         {s(l + rx), s(t + ry)},
         {s(l), s(t + ry)},
         {s(l), s(b - ry - 1)},
         {s(l + rx), s(b - ry - 1)},
         {s(l + rx), s(b - 1)},
         {s(r - rx - 1), s(b - 1)},
         {s(r - rx - 1), s(b - ry - 1)},
         {s(r - 1), s(b - ry - 1)},
         {s(r - 1), s(t + ry)}},
        {{s(r - rx - 1), s(t), s(l + rx), s(t)},
         {s(l), s(t + ry), s(l), s(b - ry - 1)},
         {s(l + rx), s(b - 1), s(r - rx - 1), s(b - 1)},
         {s(r - 1), s(b - ry - 1), s(r - 1), s(t + ry)}},
    };
    return shape;
}

// A pie can be filled and has two straight sides; an arc is the curve alone.
enum class Wedge { pie, arc };

// Shared by pies and arcs on screen; the printing cases have been sent elsewhere before this is
// reached.
void draw_wedge(WindowRecord& w, const RECT& rect, int start_x, int start_y, int stop_x, int stop_y,
                Wedge wedge)
{
    const XResourceId drawable = Figure::drawable_of(w);
    const CTOOLS& tools = w.tools;
    // The brush plays no part in an arc, so a hollow pen alone makes it invisible, while a pie may
    // still have a fill to draw.
    const bool nothing =
        wedge == Wedge::arc ? tools.pen.pattern == PATTERN_HOLLOW : !zeb::draws_anything(tools);
    const Box box = zeb::outline_box(rect);
    if (drawable == 0 || nothing || box.empty())
        return;
    const zeb::Oval oval = zeb::oval_of(box);
    // The angles are worked out once, so the fill and the outline cover the same sweep.
    const zeb::ArcAngles angles = zeb::arc_angles(oval, start_x, start_y, stop_x, stop_y);

    Figure figure{w, drawable};
    // Filled before the outline, which then lies on top of the fill's edge.
    if (wedge == Wedge::pie && figure.fills()) {
        figure.fill([&](const Target& t) {
            XFillArc(t.display, t.drawable, t.gc, box.left, box.top, side(box.width),
                     side(box.height), angles.start, angles.extent);
        });
    }
    if (!figure.outlines())
        return;
    figure.outline([&](const Target& t) {
        XDrawArc(t.display, t.drawable, t.gc, box.left, box.top, side(box.width), side(box.height),
                 angles.start, angles.extent);
        // An arc ends with its curve; only a pie goes on to its two sides.
        if (wedge == Wedge::arc)
            return;
        // The centre may fall between pixels, so it is rounded once and both sides meet in the
        // same point.
        const int cx = zeb::round_half_away(oval.cx);
        const int cy = zeb::round_half_away(oval.cy);
        // Derived from the same oval and points as the angles, so that the sides run to where the
        // curve begins and ends.
        const zeb::IntPoint from = zeb::rim_toward(oval, start_x, start_y);
        const zeb::IntPoint to = zeb::rim_toward(oval, stop_x, stop_y);
        XDrawLine(t.display, t.drawable, t.gc, cx, cy, from.x, from.y);
        XDrawLine(t.display, t.drawable, t.gc, cx, cy, to.x, to.y);
    });
}

}  // namespace

extern "C" {

ZEB_API void zebk_dwin_draw_rect(WINDOW win, const RECT* rect)
{
    WindowRecord* w = zeb::live_window(win);
    // The null test comes first in the condition, so the record is read only for a live window.
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A206);
    ZEB_REQUIRE(rect != nullptr, 0x0034A20B);
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_rect(w->part.print, rect);
    if (zebv_rect_is_empty(rect) != FALSE)
        return;
    // A copy, because the caller's rectangle is const and its right and bottom may be replaced.
    RECT r = *rect;
    // Both members must hold the mark; one alone is taken as an ordinary coordinate. Left and top
    // are kept, so the rectangle grows from its own corner to the client area's end. Printing has
    // branched off above and receives the mark unreplaced.
    if (r.right == kToClientEdge && r.bottom == kToClientEdge) {
        RECT client{};
        zebk_vobj_get_client_rect(win, &client);
        r.right = client.right;
        r.bottom = client.bottom;
    }
    const XResourceId drawable = Figure::drawable_of(*w);
    if (drawable == 0 || !zeb::draws_anything(w->tools))
        return;

    const Box box = zeb::outline_box(r);
    Figure figure{*w, drawable};
    // Asked before filling, because the fill's size depends on whether an outline will cover the
    // border pixels.
    const bool outlined = figure.outlines();
    if (figure.fills()) {
        figure.fill([&](const Target& t) {
            if (!outlined) {
                XRectangle all = fill_without_outline(box);
                XFillRectangles(t.display, t.drawable, t.gc, &all, 1);
            } else if (box.width > 0 && box.height > 0) {
                // Only the interior is filled: a box of width 9 has its outline at columns 0 and
                // 9, leaving 8 columns from 1. With a thin pen no pixel is then drawn by both
                // steps, which matters in a mode such as XOR, where a second drawing would change
                // it again.
                XFillRectangle(t.display, t.drawable, t.gc, box.left + 1, box.top + 1,
                               side(box.width - 1), side(box.height - 1));
            }
        });
    }
    if (outlined) {
        figure.outline([&](const Target& t) {
            // XDrawRectangle covers one pixel more than the width and height it is given, so the
            // box is passed as it is.
            XDrawRectangle(t.display, t.drawable, t.gc, box.left, box.top, side(box.width),
                           side(box.height));
        });
    }
}

ZEB_API void zebk_dwin_draw_roundrect(WINDOW win, const RECT* rect, int oval_width, int oval_height)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A210);
    ZEB_REQUIRE(rect != nullptr, 0x0034A215);
    const Box box = zeb::outline_box(*rect);
    if (box.empty())
        return;
    // Halved in whole numbers and limited to half the box: an oval width of 15 gives 7, but only 4
    // in a box of width 9.
    const int rx = std::min(oval_width / 2, box.width / 2);
    const int ry = std::min(oval_height / 2, box.height / 2);
    // Without a usable radius in both directions the corners are square. This comes before the
    // print test because zebk_dwin_draw_rect makes that test itself.
    if (rx <= 0 || ry <= 0)
        return zebk_dwin_draw_rect(win, rect);
    // The driver halves the oval itself.
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_roundrect(w->part.print, rect, 2 * rx, 2 * ry);
    const XResourceId drawable = Figure::drawable_of(*w);
    if (drawable == 0 || !zeb::draws_anything(w->tools))
        return;

    // Built once and used by both steps, so fill and outline share the same corners.
    Rounded shape = rounded(*rect, rx, ry);
    Figure figure{*w, drawable};
    if (figure.fills()) {
        figure.fill([&](const Target& t) {
            // In X's default arc mode each corner is filled as a pie slice, a quarter disc whose
            // straight sides meet the cross filled next.
            XFillArcs(t.display, t.drawable, t.gc, shape.corners, 4);
            // The cross has inward corners but never crosses itself, which is what Nonconvex
            // promises; Convex would be a false hint and could give a wrong fill.
            XFillPolygon(t.display, t.drawable, t.gc, shape.inside, 13, Nonconvex, CoordModeOrigin);
        });
    }
    if (figure.outlines()) {
        figure.outline([&](const Target& t) {
            // The arcs draw the corners alone, and the segments close the gaps between them.
            XDrawArcs(t.display, t.drawable, t.gc, shape.corners, 4);
            XDrawSegments(t.display, t.drawable, t.gc, shape.edges, 4);
        });
    }
}

ZEB_API void zebk_dwin_draw_oval(WINDOW win, const RECT* rect)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A21A);
    ZEB_REQUIRE(rect != nullptr, 0x0034A21F);
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_oval(w->part.print, rect);
    const Box box = zeb::outline_box(*rect);
    const XResourceId drawable = Figure::drawable_of(*w);
    // An empty box is refused here, before its sizes are converted to unsigned for Xlib.
    if (drawable == 0 || box.empty() || !zeb::draws_anything(w->tools))
        return;

    Figure figure{*w, drawable};
    if (figure.fills()) {
        figure.fill([&](const Target& t) {
            // Starting at 0 and sweeping the full 23040 units gives the whole oval, within the
            // same box that the outline uses.
            XFillArc(t.display, t.drawable, t.gc, box.left, box.top, side(box.width),
                     side(box.height), 0, kFullCircle);
        });
    }
    if (figure.outlines()) {
        figure.outline([&](const Target& t) {
            XDrawArc(t.display, t.drawable, t.gc, box.left, box.top, side(box.width),
                     side(box.height), 0, kFullCircle);
        });
    }
}

ZEB_API void zebk_dwin_draw_pie(WINDOW win, const RECT* rect, int start_x, int start_y, int stop_x,
                                int stop_y)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A224);
    ZEB_REQUIRE(rect != nullptr, 0x0034A229);
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_pie(w->part.print, rect, start_x, start_y, stop_x, stop_y);
    // Empty rectangles and tools that draw nothing are dealt with in draw_wedge, so they are not
    // tested here.
    draw_wedge(*w, *rect, start_x, start_y, stop_x, stop_y, Wedge::pie);
}

ZEB_API void zebk_dwin_draw_arc(WINDOW win, const RECT* rect, int start_x, int start_y, int stop_x,
                                int stop_y)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A22E);
    ZEB_REQUIRE(rect != nullptr, 0x0034A233);
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_arc(w->part.print, rect, start_x, start_y, stop_x, stop_y);
    // Takes the same path as a pie, but the last argument leaves out the fill and the two sides.
    draw_wedge(*w, *rect, start_x, start_y, stop_x, stop_y, Wedge::arc);
}

}  // extern "C"
