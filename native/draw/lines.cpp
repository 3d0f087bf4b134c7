// Lines, lines with arrowheads, polylines and polygons.
#include <cmath>
#include <limits>

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/draw/angles.h"
#include "native/draw/figure.h"
#include "print/figures.h"
#include "xm/app/startup.h"
#include "zeb/dwin.h"
#include "zeb/memory.h"

namespace {

using zeb::Figure;
using zeb::IntPoint;
using zeb::Target;
using zeb::WindowRecord;

// Each half of an arrowhead opens this far, in radians, from the line.
constexpr double kArrowSpread = 0.436;

// An arrowhead's two base corners, and the point of its base where the line meets it.
struct Arrowhead {
    XPoint outline[3];  // tip, corner, corner
    IntPoint base;
};

short s(int v)
{
    return static_cast<short>(v);
}

// The arrowhead with its tip at tip, pointing away from from; it grows with the pen.
Arrowhead arrowhead(IntPoint tip, IntPoint from, int pen_width)
{
    const double length = 3.0 * pen_width + 6;
    const double direction = std::atan2(from.y - tip.y, from.x - tip.x);
    const auto corner = [&](double angle) {
        return IntPoint{tip.x + zeb::round_half_away(length * std::cos(angle)),
                        tip.y + zeb::round_half_away(length * std::sin(angle))};
    };
    const IntPoint a = corner(direction + kArrowSpread);
    const IntPoint b = corner(direction - kArrowSpread);
    // An exactly horizontal or vertical line stays straight through the base.
    const IntPoint base{tip.x == from.x ? tip.x : (a.x + b.x) / 2,
                        tip.y == from.y ? tip.y : (a.y + b.y) / 2};
    return Arrowhead{{{s(tip.x), s(tip.y)}, {s(a.x), s(a.y)}, {s(b.x), s(b.y)}}, base};
}

// Draws the arrowhead with the pen's colour, outlined with a thin solid line, and loads the
// pen again for the line that follows.
void draw_arrowhead(WindowRecord& w, const Target& t, Arrowhead& head)
{
    XFillPolygon(t.display, t.drawable, t.gc, head.outline, 3, Complex, CoordModeOrigin);
    XGCValues values{};
    values.line_width = 0;
    values.line_style = LineSolid;
    values.cap_style = CapButt;
    values.join_style = JoinMiter;
    XChangeGC(t.display, t.gc, GCLineWidth | GCLineStyle | GCCapStyle | GCJoinStyle, &values);
    XDrawLines(t.display, t.drawable, t.gc, head.outline, 3, CoordModeOrigin);
    zeb::forget_tool();
    zeb::zebki_dwin_pen(w);
}

IntPoint from_point(POINT p)
{
    return IntPoint{p.h, p.v};
}

// A line from the pen position; a hollow pen draws nothing but still moves the pen. A hidden
// window leaves the pen where it is.
void draw_line(WindowRecord& w, POINT to, bool arrow_at_start, bool arrow_at_end)
{
    const zeb::XResourceId drawable = Figure::drawable_of(w);
    if (drawable == 0)
        return;
    POINT& pen_position = zeb::current_point();
    const IntPoint from = from_point(pen_position);
    const IntPoint end = from_point(to);
    if (w.tools.pen.pattern != PATTERN_HOLLOW) {
        Figure figure{w, drawable};
        figure.outline([&](const Target& t) {
            IntPoint line_from = from;
            IntPoint line_to = end;
            const int width = w.tools.pen.width;
            if (arrow_at_start) {
                Arrowhead head = arrowhead(from, end, width);
                draw_arrowhead(w, t, head);
                line_from = head.base;
            }
            if (arrow_at_end) {
                Arrowhead head = arrowhead(end, from, width);
                draw_arrowhead(w, t, head);
                line_to = head.base;
            }
            XDrawLine(t.display, t.drawable, t.gc, line_from.x, line_from.y, line_to.x, line_to.y);
        });
    }
    pen_position = to;
}

// Polylines and polygons are turned into X points here, reused from call to call: the caller's
// points may be read-only, and a drawing of many figures allocates once.
struct PointBuffer {
    XPoint* points;
    long capacity;
};

void free_points(PointBuffer& buffer)
{
    zebv_mem_free(buffer.points);
    buffer = PointBuffer{};
}

constinit zeb::ModuleContext<PointBuffer, nullptr, free_points> point_buffer;

// Room for the number of points; NULL when memory fails.
XPoint* room_for(long count)
{
    PointBuffer& buffer = point_buffer.get();
    if (count <= buffer.capacity)
        return buffer.points;
    // Grown by half again, so that growing figures reallocate rarely.
    const long capacity = count + count / 2;
    if (static_cast<unsigned long>(capacity) >
        std::numeric_limits<unsigned long>::max() / sizeof(XPoint))
        return nullptr;
    void* grown =
        zebv_mem_realloc(buffer.points, static_cast<unsigned long>(capacity) * sizeof(XPoint));
    if (grown == nullptr)
        return nullptr;
    buffer.points = static_cast<XPoint*>(grown);
    buffer.capacity = capacity;
    return buffer.points;
}

// The points as X points in the reused buffer, with the first point again at the end when
// closed is set and the path is open; NULL when memory fails.
XPoint* x_points(const POINT* points, int count, bool closed, int& x_count)
{
    const bool close =
        closed && (points[count - 1].v != points[0].v || points[count - 1].h != points[0].h);
    x_count = count + (close ? 1 : 0);
    XPoint* out = room_for(x_count);
    if (out == nullptr)
        return nullptr;
    for (int i = 0; i < count; ++i)
        out[i] = XPoint{points[i].h, points[i].v};
    if (close)
        out[count] = out[0];
    return out;
}

}  // namespace

extern "C" {

ZEB_API void zebk_dwin_draw_line(WINDOW win, POINT to)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A238);
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_line(w->part.print, to);
    draw_line(*w, to, false, false);
}

ZEB_API void zebk_dwin_draw_aline(WINDOW win, POINT to, BOOLEAN arrow_at_start,
                                  BOOLEAN arrow_at_end)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A23D);
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_aline(w->part.print, to, arrow_at_start, arrow_at_end);
    draw_line(*w, to, arrow_at_start != FALSE, arrow_at_end != FALSE);
}

ZEB_API void zebk_dwin_draw_polyline(WINDOW win, const POINT* points, int count)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A242);
    ZEB_REQUIRE(points != nullptr || count <= 0, 0x0034A247);
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_polyline(w->part.print, points, count);
    const zeb::XResourceId drawable = Figure::drawable_of(*w);
    if (drawable == 0 || count <= 0 || w->tools.pen.pattern == PATTERN_HOLLOW)
        return;
    int x_count = 0;
    XPoint* path = x_points(points, count, false, x_count);
    if (path == nullptr)
        return;
    Figure figure{*w, drawable};
    figure.outline([&](const Target& t) {
        XDrawLines(t.display, t.drawable, t.gc, path, x_count, CoordModeOrigin);
    });
}

ZEB_API void zebk_dwin_draw_polygon(WINDOW win, const POINT* points, int count)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && takes_figures(*w), 0x0034A24C);
    ZEB_REQUIRE(points != nullptr || count <= 0, 0x0034A251);
    if (zeb::prints(*w))
        return zeb::zebvi_pr_draw_polygon(w->part.print, points, count);
    const zeb::XResourceId drawable = Figure::drawable_of(*w);
    if (drawable == 0 || count <= 0 || !zeb::draws_anything(w->tools))
        return;
    int x_count = 0;
    XPoint* path = x_points(points, count, true, x_count);
    if (path == nullptr)
        return;
    Figure figure{*w, drawable};
    if (figure.fills()) {
        figure.fill([&](const Target& t) {
            XFillPolygon(t.display, t.drawable, t.gc, path, x_count, Complex, CoordModeOrigin);
        });
    }
    if (figure.outlines()) {
        figure.outline([&](const Target& t) {
            XDrawLines(t.display, t.drawable, t.gc, path, x_count, CoordModeOrigin);
        });
    }
}

}  // extern "C"
