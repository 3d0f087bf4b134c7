// One scene of every figure, pen, brush, mode and text, drawn through the toolkit in a real
// window and, beside it, by plain Xlib calls into a pixmap; the two must agree pixel for pixel
// on every visual class, at several depths and on two screens of one display.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <X11/Intrinsic.h>
#include <X11/Xlib.h>

#include "native/draw/gc.h"
#include "native/palette/color_pixel.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/dwin.h"
#include "zeb/win.h"

namespace {

using zeb::test::RunningToolkit;
using zeb::test::ScreenSpec;
using zeb::test::ToolkitOptions;
using zeb::test::VisualClass;

// These sizes are shared by the client area, the reference pixmap and the image read back, so
// pixel (x, y) means the same place in both pictures. The scene's coordinates are written for this
// size.
constexpr int kWidth = 200;
constexpr int kHeight = 150;
// In GXxor the server combines the foreground with what is already there, so the xor pens are
// built against white. With white as 0xFFFFFF and red as 0xFF0000 the foreground is 0x00FFFF, and
// drawing it over white gives 0xFF0000, red again.
constexpr COLOR kXorColor = COLOR_WHITE;

// Handles each event by doing nothing, so it adds no drawing of its own to the pixels that the
// tests compare.
long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// A shown document window whose client area is the scene's size.
WINDOW scene_window(RunningToolkit& toolkit, const char* title)
{
    // RECT runs top, left, bottom, right: this is 20, 20, 170, 220, which is 200 wide and 150
    // high.
    const RECT rect{20, 20, 20 + kHeight, 20 + kWidth};
    WINDOW win = zebk_win_create(W_DOC, &rect, title, 0, xm_task_win, WIN_FLAG_NO_MENUBAR, 0,
                                 quiet_handler, nullptr);
    if (win == nullptr)
        return nullptr;
    Display* observer = toolkit.observer();
    // XGetImage fails with BadMatch on a window that is not viewable, so events are pumped until
    // the server reports the client window and its ancestors as mapped. The test for a zero window
    // comes first because the widget may have no X window yet.
    const bool shown = zeb::test::pump_until([&] {
        const Window client = zeb::widget_window(zeb::record(win)->client_widget);
        XWindowAttributes attributes{};
        return client != 0 && XGetWindowAttributes(observer, client, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    });
    // A window that never became viewable is reported like one that could not be made, and the
    // callers stop at their ASSERT_NE.
    return shown ? win : nullptr;
}

Window client_window(WINDOW win)
{
    return zeb::widget_window(zeb::record(win)->client_widget);
}

// The screen comes from the window's own widget and not from a global, since the two-screen test
// has windows on both. The result is Xlib's number, which counts from 0.
int screen_of(WINDOW win)
{
    return XScreenNumberOfScreen(XtScreen(zeb::record(win)->client_widget));
}

// The same scene drawn with plain Xlib into a pixmap of the window's screen, with the pixels
// that the toolkit gives each colour in the window's palette.
class Reference {
public:
    // The window must already have its client widget, which tells the screen. Pixmap and context
    // are both made for that screen's root and default depth, because X refuses a context on a
    // drawable of another root or depth. The new pixmap's contents are undefined until the scene's
    // first step fills it.
    explicit Reference(WINDOW win) : win_(win), screen_(screen_of(win))
    {
        const Window root = RootWindow(zeb_display, screen_);
        pixmap_ = XCreatePixmap(zeb_display, root, kWidth, kHeight,
                                static_cast<unsigned int>(DefaultDepth(zeb_display, screen_)));
        gc_ = XCreateGC(zeb_display, root, 0, nullptr);
        // Cap and join are set once here; the later changes name other fields in their masks, so
        // these two hold for the whole scene.
        XGCValues values{};
        values.cap_style = CapButt;
        values.join_style = JoinMiter;
        XChangeGC(zeb_display, gc_, GCCapStyle | GCJoinStyle, &values);
    }
    // Needs the display still open. The tests declare each Reference after their RunningToolkit,
    // so it is destroyed first.
    ~Reference()
    {
        for (Pixmap tile : tiles_)
            XFreePixmap(zeb_display, tile);
        XFreeGC(zeb_display, gc_);
        XFreePixmap(zeb_display, pixmap_);
    }
    // A copy would free the same server resources a second time.
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    Pixmap pixmap() const { return pixmap_; }
    GC gc() const { return gc_; }
    static Display* display() { return zeb_display; }

    // Both pictures take their pixels from the window's palette, so a mismatch points to the
    // drawing and not to how a colour was allocated. On the colour-mapped visuals the result is a
    // cell number and not an RGB value.
    unsigned long pixel(COLOR color) const
    {
        return zeb::zebki_palet_color_to_pixel(zebv_vobj_get_palet(win_), color);
    }
    // The function stays in force for all later drawing, so whoever changes it must put GXcopy
    // back.
    void function(int f) { XSetFunction(zeb_display, gc_, f); }
    // A pen: width 1 is the server's thin line; dashes as the list says, none for solid.
    void pen(int width, COLOR color, std::vector<char> dashes = {}, bool xor_mode = false)
    {
        XGCValues values{};
        values.line_width = width == 1 ? 0 : width;
        values.line_style = dashes.empty() ? LineSolid : LineOnOffDash;
        // A hatch leaves the context in FillTiled, and lines obey the fill style too; without this
        // a pen used after a hatch would draw in the tile's pattern.
        values.fill_style = FillSolid;
        values.foreground = pixel(color) ^ (xor_mode ? pixel(kXorColor) : 0);
        XChangeGC(zeb_display, gc_, GCLineWidth | GCLineStyle | GCFillStyle | GCForeground,
                  &values);
        // XSetDashes rejects an empty list, hence the test. Offset 0 starts the pattern at the
        // beginning of the line with the first entry as the drawn run: {1, 4} draws one pixel and
        // skips four.
        if (!dashes.empty())
            XSetDashes(zeb_display, gc_, 0, dashes.data(), static_cast<int>(dashes.size()));
    }
    // Sets up a plain fill and leaves the line width and dashes as they were, so pen() must still
    // be called before an outline.
    void solid(COLOR color, bool xor_mode = false)
    {
        XGCValues values{};
        values.fill_style = FillSolid;
        values.foreground = pixel(color) ^ (xor_mode ? pixel(kXorColor) : 0);
        XChangeGC(zeb_display, gc_, GCFillStyle | GCForeground, &values);
    }
    // A hatch from the row bytes that repeat down its 16 rows, in brush and back colours.
    void hatch(std::vector<unsigned char> period, COLOR brush, COLOR back)
    {
        // Sixteen rows of two bytes each. Both bytes of a row are the same, so a pattern eight
        // pixels wide fills the tile's sixteen. The row number wraps round the period: with four
        // bytes, row 5 takes period[1]. The period must not be empty, and its length must divide
        // 16 for the tiles to join without a seam.
        unsigned char bits[32];
        for (int row = 0; row < 16; ++row)
            bits[2 * row] = bits[2 * row + 1] =
                period[static_cast<std::size_t>(row) % period.size()];
        // Set bits take the brush pixel and clear bits the back pixel. The tile is made at the
        // screen's depth because a context accepts no tile of another depth.
        const Pixmap tile = XCreatePixmapFromBitmapData(
            zeb_display, pixmap_, reinterpret_cast<char*>(bits), 16, 16, pixel(brush), pixel(back),
            static_cast<unsigned int>(DefaultDepth(zeb_display, screen_)));
        // Each call makes a new tile, and all are kept until the destructor frees them.
        tiles_.push_back(tile);
        XGCValues values{};
        // The tile origin is never set, so patterns are aligned to the drawable's corner and not
        // to the figure. A toolkit hatch that started at the figure's own corner would show up as
        // a difference.
        values.fill_style = FillTiled;
        values.tile = tile;
        XChangeGC(zeb_display, gc_, GCFillStyle | GCTile, &values);
    }
    void text_colors(COLOR fore, COLOR back)
    {
        XGCValues values{};
        values.foreground = pixel(fore);
        values.background = pixel(back);
        // XDrawString obeys the fill style, so a tile left by a hatch has to be switched off. It
        // uses the foreground alone; the background matters for XDrawImageString.
        values.fill_style = FillSolid;
        XChangeGC(zeb_display, gc_, GCForeground | GCBackground | GCFillStyle, &values);
    }
    // Text is drawn in whatever font the toolkit's context holds.
    void font_of_toolkit()
    {
        // Reads the context as the toolkit's last drawing left it, so this has to run after the
        // toolkit's half of a text step. XGetGCValues answers from Xlib's own copy of the values.
        XGCValues values{};
        XGetGCValues(zeb_display, zeb_draw_gc, GCFont, &values);
        // Xlib reports an invalid id for a font that was never set in a context. Passing that on
        // would be an error, so the reference then keeps the font it has.
        if (values.font != 0 && values.font != ~0UL)
            XSetFont(zeb_display, gc_, values.font);
    }

private:
    WINDOW win_;
    int screen_;
    Pixmap pixmap_ = 0;
    GC gc_ = nullptr;
    // The tiles made by hatch(), owned by this object.
    std::vector<Pixmap> tiles_;
};

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where adding 0.5 and
// taking the floor would give -2.
int round_half_away(double v)
{
    return static_cast<int>(std::lround(v));
}

// The arrowhead with its tip at t, coming from f, for a pen of the width: the triangle filled,
// then outlined thin, and the base point where the line meets it.
XPoint arrowhead(Reference& ref, XPoint t, XPoint f, int pen_width)
{
    // The head grows with the pen: 9 pixels long for width 1 and 12 for width 2.
    const double length = 3.0 * pen_width + 6;
    // The angle points from the tip back along the line, so the corners fall behind the tip. No
    // sign is turned for X's downward y, as the angle is both taken and used in the same
    // coordinates.
    const double direction = std::atan2(f.y - t.y, f.x - t.x);
    const auto corner = [&](double a) {
        return XPoint{static_cast<short>(t.x + round_half_away(length * std::cos(a))),
                      static_cast<short>(t.y + round_half_away(length * std::sin(a)))};
    };
    // The corners lie 0.436 radians, about 25 degrees, to each side of the line. For a tip at (10,
    // 60) coming from (80, 60) with width 2 the angle is 0, the offsets round to 11 and 5, and the
    // corners are (21, 65) and (21, 55).
    XPoint triangle[3] = {t, corner(direction + 0.436), corner(direction - 0.436)};
    XFillPolygon(Reference::display(), ref.pixmap(), ref.gc(), triangle, 3, Complex,
                 CoordModeOrigin);
    XGCValues thin{};
    thin.line_width = 0;
    thin.line_style = LineSolid;
    // This leaves the caller's context with a thin, solid line. The callers therefore call pen()
    // again before they draw the shaft or another head.
    XChangeGC(Reference::display(), ref.gc(), GCLineWidth | GCLineStyle, &thin);
    XDrawLines(Reference::display(), ref.pixmap(), ref.gc(), triangle, 3, CoordModeOrigin);
    // The base is the midpoint of the two corners in whole numbers. The head at (120, 90) coming
    // from (80, 60) has corners (116, 82) and (111, 88), so its base is (113, 85). On a level or
    // upright line the tip's own coordinate is kept, so rounding of the corners cannot tilt the
    // shaft.
    return XPoint{static_cast<short>(t.x == f.x ? t.x : (triangle[1].x + triangle[2].x) / 2),
                  static_cast<short>(t.y == f.y ? t.y : (triangle[1].y + triangle[2].y) / 2)};
}

// Angles of the arc from the ray toward (x0, y0) to the ray toward (x1, y1) of the oval in the
// box, in X's 1/64 degree.
struct Wedge {
    // Centre and radii are kept as fractions, since a box with an odd size has its centre between
    // pixels: 35 wide gives a radius of 17.5.
    float cx, cy, rx, ry;
    // Counted from three o'clock and positive counter-clockwise, as XDrawArc takes them.
    int start, extent;
};

Wedge wedge(int left, int top, int w, int h, int x0, int y0, int x1, int y1)
{
    Wedge g{};
    g.rx = static_cast<float>(w) / 2;
    g.ry = static_cast<float>(h) / 2;
    g.cx = static_cast<float>(left) + g.rx;
    g.cy = static_cast<float>(top) + g.ry;
    // X counts angles upward while y grows downward, so dy is negated. Each offset is divided by
    // its radius because X measures an oval's angles as if it had been stretched into a circle.
    // The result is moved from atan2's range into 0 to 360.
    const auto angle = [&](int x, int y) {
        const float dx = static_cast<float>(x) - g.cx;
        const float dy = -(static_cast<float>(y) - g.cy);
        float a = std::atan2(dy / g.ry, dx / g.rx) * 57.29578F;
        return a < 0 ? a + 360 : a;
    };
    const float a0 = angle(x0, y0);
    const float a1 = angle(x1, y1);
    g.start = round_half_away(a0 * 64);
    // The arc always runs counter-clockwise, so an end angle below the start goes on through 360:
    // from 300 to 40 gives 100 degrees. Equal angles give an extent of 0, not a full turn.
    g.extent = round_half_away((a1 >= a0 ? a1 - a0 : 360 - (a0 - a1)) * 64);
    return g;
}

// Finds where the ray from the centre toward (x, y) meets the oval: the offset is scaled to a unit
// circle, brought to length 1 and scaled back. In the pie below, (165, 135) becomes (166, 134).
// The point must not be the centre itself, where the length would be 0.
XPoint rim(const Wedge& g, int x, int y)
{
    const float ux = (static_cast<float>(x) - g.cx) / g.rx;
    const float uy = (static_cast<float>(y) - g.cy) / g.ry;
    const float n = std::sqrt(ux * ux + uy * uy);
    return XPoint{static_cast<short>(round_half_away(g.cx + ux / n * g.rx)),
                  static_cast<short>(round_half_away(g.cy + uy / n * g.ry))};
}

void set_pen(WINDOW win, short width, int pattern, int style, COLOR color)
{
    const CPEN pen{width, pattern, style, color};
    zebk_dwin_set_cpen(win, &pen);
}

void set_brush(WINDOW win, int pattern, COLOR color)
{
    const CBRUSH brush{pattern, color};
    zebk_dwin_set_cbrush(win, &brush);
}

// One step of the scene in two versions that must give the same pixels. The name is shown in the
// trace of a failure. The toolkit half runs first, because the Xlib half may read the font it left
// behind.
struct Step {
    const char* name;
    std::function<void(WINDOW)> toolkit;
    std::function<void(Reference&)> xlib;
};

// The scene, each step once through the toolkit and once in plain Xlib.
std::vector<Step> scene()
{
    // The steps build on one another: nothing is cleared between them, and the pen position,
    // colours and modes set in the window carry over. Moving or removing a step changes what the
    // later ones draw on.
    std::vector<Step> steps;
    steps.push_back({"white ground",
                     [](WINDOW w) {
                         // A hollow pen leaves out the outline, so the brush alone covers the
                         // whole client area. This also gives the pixmap its first defined
                         // contents.
                         set_pen(w, 1, PATTERN_HOLLOW, 0, 0);
                         set_brush(w, PATTERN_SOLID, COLOR_WHITE);
                         const RECT all{0, 0, kHeight, kWidth};
                         zebk_dwin_draw_rect(w, &all);
                     },
                     [](Reference& r) {
                         r.solid(COLOR_WHITE);
                         XFillRectangle(Reference::display(), r.pixmap(), r.gc(), 0, 0, kWidth,
                                        kHeight);
                     }});
    steps.push_back({"thin, wide, dashed and dotted lines",
                     [](WINDOW w) {
                         // POINT holds the vertical part first, so POINT{20, 60} is x 60, y 20 in
                         // the Xlib half. Each line starts where the previous one ended, and the
                         // Xlib half has to spell out both ends.
                         zebk_dwin_draw_set_pos(w, POINT{10, 10});
                         set_pen(w, 1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK);
                         zebk_dwin_draw_line(w, POINT{20, 60});
                         set_pen(w, 4, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_RED);
                         zebk_dwin_draw_line(w, POINT{40, 15});
                         set_pen(w, 1, PATTERN_SOLID, PEN_STYLE_DASHED, COLOR_BLUE);
                         zebk_dwin_draw_line(w, POINT{45, 90});
                         set_pen(w, 2, PATTERN_SOLID, PEN_STYLE_DOTTED, COLOR_GREEN);
                         zebk_dwin_draw_line(w, POINT{8, 95});
                         // Outside xor mode the rubber pattern is expected to look like a dashed
                         // pen, with seven pixels on and seven off.
                         set_pen(w, 1, PATTERN_RUBBER, PEN_STYLE_SOLID, COLOR_MAGENTA);
                         zebk_dwin_draw_line(w, POINT{8, 190});
                     },
                     [](Reference& r) {
                         r.pen(1, COLOR_BLACK);
                         XDrawLine(Reference::display(), r.pixmap(), r.gc(), 10, 10, 60, 20);
                         r.pen(4, COLOR_RED);
                         XDrawLine(Reference::display(), r.pixmap(), r.gc(), 60, 20, 15, 40);
                         r.pen(1, COLOR_BLUE, {7, 7});
                         XDrawLine(Reference::display(), r.pixmap(), r.gc(), 15, 40, 90, 45);
                         r.pen(2, COLOR_GREEN, {1, 4});
                         XDrawLine(Reference::display(), r.pixmap(), r.gc(), 90, 45, 95, 8);
                         r.pen(1, COLOR_MAGENTA, {7, 7});
                         XDrawLine(Reference::display(), r.pixmap(), r.gc(), 95, 8, 190, 8);
                     }});
    steps.push_back(
        {"arrows",
         [](WINDOW w) {
             set_pen(w, 2, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLUE);
             zebk_dwin_draw_set_pos(w, POINT{60, 10});
             // The two flags ask for a head at the start and at the end. The next call starts from
             // (80, 60), where this one ends, and has a head at its end alone.
             zebk_dwin_draw_aline(w, POINT{60, 80}, TRUE, TRUE);
             set_pen(w, 1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK);
             zebk_dwin_draw_aline(w, POINT{90, 120}, FALSE, TRUE);
         },
         [](Reference& r) {
             r.pen(2, COLOR_BLUE);
             const XPoint a{10, 60};
             const XPoint b{80, 60};
             // The shaft runs between the bases of the heads, here from (21, 60) to (69, 60), so
             // that the wide line does not blunt the tips.
             const XPoint from = arrowhead(r, a, b, 2);
             r.pen(2, COLOR_BLUE);
             const XPoint to = arrowhead(r, b, a, 2);
             r.pen(2, COLOR_BLUE);
             XDrawLine(Reference::display(), r.pixmap(), r.gc(), from.x, from.y, to.x, to.y);
             r.pen(1, COLOR_BLACK);
             const XPoint c{120, 90};
             const XPoint end = arrowhead(r, c, b, 1);
             r.pen(1, COLOR_BLACK);
             XDrawLine(Reference::display(), r.pixmap(), r.gc(), b.x, b.y, end.x, end.y);
         }});
    steps.push_back({"rectangles: outlined and filled, hatched, one pixel wide",
                     [](WINDOW w) {
                         set_pen(w, 1, PATTERN_SOLID, 0, COLOR_BLACK);
                         set_brush(w, PATTERN_SOLID, COLOR_YELLOW);
                         // The box is 40 by 30 with its right and bottom edges excluded.
                         // XDrawRectangle covers one pixel more than the size it is given, hence
                         // 39 and 29, and the fill inside the outline is 38 by 28.
                         const RECT a{70, 100, 100, 140};
                         zebk_dwin_draw_rect(w, &a);
                         set_pen(w, 1, PATTERN_HOLLOW, 0, COLOR_BLACK);
                         set_brush(w, PATTERN_CROSS, COLOR_BLUE);
                         // The back colour fills the gaps of the hatch. With the hollow pen there
                         // is no outline, so the hatch takes the full 45 by 30 pixels.
                         zebk_dwin_set_back_color(w, COLOR_CYAN);
                         const RECT b{70, 145, 100, 190};
                         zebk_dwin_draw_rect(w, &b);
                         set_brush(w, PATTERN_SOLID, COLOR_RED);
                         const RECT c{105, 100, 125, 101};
                         zebk_dwin_draw_rect(w, &c);
                     },
                     [](Reference& r) {
                         r.solid(COLOR_YELLOW);
                         XFillRectangle(Reference::display(), r.pixmap(), r.gc(), 101, 71, 38, 28);
                         r.pen(1, COLOR_BLACK);
                         XDrawRectangle(Reference::display(), r.pixmap(), r.gc(), 100, 70, 39, 29);
                         r.hatch({0xFF, 0x11, 0x11, 0x11}, COLOR_BLUE, COLOR_CYAN);
                         XFillRectangle(Reference::display(), r.pixmap(), r.gc(), 145, 70, 45, 30);
                         r.solid(COLOR_RED);
                         // For a box one pixel wide and 20 high the expected fill is 19 rows, 105
                         // to 123.
                         XFillRectangle(Reference::display(), r.pixmap(), r.gc(), 100, 105, 1, 19);
                     }});
    steps.push_back(
        {"rounded rectangle and ovals",
         [](WINDOW w) {
             set_pen(w, 1, PATTERN_SOLID, 0, COLOR_RED);
             set_brush(w, PATTERN_SOLID, COLOR_GREEN);
             const RECT a{105, 10, 145, 70};
             zebk_dwin_draw_roundrect(w, &a, 20, 14);
             set_pen(w, 3, PATTERN_SOLID, 0, COLOR_BLACK);
             set_brush(w, PATTERN_FDIAG, COLOR_RED);
             zebk_dwin_set_back_color(w, COLOR_WHITE);
             const RECT b{105, 110, 145, 160};
             zebk_dwin_draw_oval(w, &b);
         },
         [](Reference& r) {
             // rx 10, ry 7 in the box from (10, 105) to (69, 144).
             const auto arc = [](int x, int y, int start) {
                 // Each corner is a quarter of a 20 by 14 oval; 5760 is 90 degrees in 64ths, and
                 // the starts of 0, 5760, 11520 and 17280 go round from the top right corner.
                 return XArc{static_cast<short>(x),
                             static_cast<short>(y),
                             20,
                             14,
                             static_cast<short>(start),
                             5760};
             };
             XArc corners[4] = {arc(49, 105, 0), arc(10, 105, 5760), arc(10, 130, 11520),
                                arc(49, 130, 17280)};
             // The area between the corner arcs is a cross whose inner corners are the arcs'
             // centres, such as (59, 112). Those inward corners make it Nonconvex; calling it
             // Convex would leave the fill undefined.
             XPoint inside[13] = {{69, 112}, {59, 112}, {59, 105}, {20, 105}, {20, 112},
                                  {10, 112}, {10, 137}, {20, 137}, {20, 144}, {59, 144},
                                  {59, 137}, {69, 137}, {69, 112}};
             XSegment edges[4] = {
                 {59, 105, 20, 105}, {10, 112, 10, 137}, {20, 144, 59, 144}, {69, 137, 69, 112}};
             r.solid(COLOR_GREEN);
             XFillArcs(Reference::display(), r.pixmap(), r.gc(), corners, 4);
             XFillPolygon(Reference::display(), r.pixmap(), r.gc(), inside, 13, Nonconvex,
                          CoordModeOrigin);
             // The outline comes after both fills, which would otherwise cover part of it.
             r.pen(1, COLOR_RED);
             XDrawArcs(Reference::display(), r.pixmap(), r.gc(), corners, 4);
             XDrawSegments(Reference::display(), r.pixmap(), r.gc(), edges, 4);
             r.hatch({0x22, 0x11, 0x88, 0x44}, COLOR_RED, COLOR_WHITE);
             // The oval's box is 50 by 40, passed as 49 and 39 for the same reason as the
             // rectangles; 23040 is a full turn of 360 times 64.
             XFillArc(Reference::display(), r.pixmap(), r.gc(), 110, 105, 49, 39, 0, 23040);
             r.pen(3, COLOR_BLACK);
             XDrawArc(Reference::display(), r.pixmap(), r.gc(), 110, 105, 49, 39, 0, 23040);
         }});
    steps.push_back({"pie and arc",
                     [](WINDOW w) {
                         set_pen(w, 1, PATTERN_SOLID, 0, COLOR_BLACK);
                         set_brush(w, PATTERN_SOLID, COLOR_MAGENTA);
                         const RECT box{100, 160, 140, 196};
                         // Unlike POINT, the two ray points are given as x, y pairs, and wedge()
                         // below takes them in the same order.
                         zebk_dwin_draw_pie(w, &box, 190, 105, 165, 135);
                         set_pen(w, 3, PATTERN_SOLID, PEN_STYLE_DASHED, COLOR_BLUE);
                         const RECT arc{10, 130, 50, 190};
                         zebk_dwin_draw_arc(w, &arc, 130, 12, 185, 48);
                     },
                     [](Reference& r) {
                         const Wedge p = wedge(160, 100, 35, 39, 190, 105, 165, 135);
                         r.solid(COLOR_MAGENTA);
                         // The context keeps its default arc mode, ArcPieSlice, so the fill
                         // reaches the centre. The slice runs from about 46 to about 228 degrees.
                         XFillArc(Reference::display(), r.pixmap(), r.gc(), 160, 100, 35, 39,
                                  p.start, p.extent);
                         r.pen(1, COLOR_BLACK);
                         XDrawArc(Reference::display(), r.pixmap(), r.gc(), 160, 100, 35, 39,
                                  p.start, p.extent);
                         // The centre (177.5, 119.5) rounds to (178, 120), where both straight
                         // edges start.
                         const int cx = round_half_away(p.cx);
                         const int cy = round_half_away(p.cy);
                         const XPoint a = rim(p, 190, 105);
                         const XPoint b = rim(p, 165, 135);
                         XDrawLine(Reference::display(), r.pixmap(), r.gc(), cx, cy, a.x, a.y);
                         XDrawLine(Reference::display(), r.pixmap(), r.gc(), cx, cy, b.x, b.y);
                         const Wedge q = wedge(130, 10, 59, 39, 130, 12, 185, 48);
                         r.pen(3, COLOR_BLUE, {7, 7});
                         XDrawArc(Reference::display(), r.pixmap(), r.gc(), 130, 10, 59, 39,
                                  q.start, q.extent);
                     }});
    steps.push_back(
        {"polyline and hatched polygon",
         [](WINDOW w) {
             static const POINT path[] = {{20, 20}, {50, 30}, {25, 45}, {55, 55}};
             set_pen(w, 2, PATTERN_SOLID, PEN_STYLE_DOTTED, COLOR_RED);
             zebk_dwin_draw_polyline(w, path, 4);
             static const POINT star[] = {{75, 20}, {100, 35}, {80, 50}, {95, 5}};
             set_pen(w, 1, PATTERN_SOLID, 0, COLOR_BLACK);
             set_brush(w, PATTERN_DIAGCROSS, COLOR_BLUE);
             zebk_dwin_set_back_color(w, COLOR_YELLOW);
             zebk_dwin_draw_polygon(w, star, 4);
         },
         [](Reference& r) {
             XPoint path[] = {{20, 20}, {30, 50}, {45, 25}, {55, 55}};
             r.pen(2, COLOR_RED, {1, 4});
             XDrawLines(Reference::display(), r.pixmap(), r.gc(), path, 4, CoordModeOrigin);
             // The toolkit closes a polygon by itself, so the Xlib list repeats the first point.
             // The third edge crosses the first, which is why the shape is passed as Complex.
             XPoint star[] = {{20, 75}, {35, 100}, {50, 80}, {5, 95}, {20, 75}};
             r.hatch({0x41, 0x80, 0x41, 0x22, 0x14, 0x08, 0x14, 0x22}, COLOR_BLUE, COLOR_YELLOW);
             XFillPolygon(Reference::display(), r.pixmap(), r.gc(), star, 5, Complex,
                          CoordModeOrigin);
             r.pen(1, COLOR_BLACK);
             XDrawLines(Reference::display(), r.pixmap(), r.gc(), star, 5, CoordModeOrigin);
         }});
    steps.push_back(
        {"text, plain and opaque",
         [](WINDOW w) {
             zebk_dwin_set_fore_color(w, COLOR_BLUE);
             zebk_dwin_set_back_color(w, COLOR_YELLOW);
             // A length of -1 draws the string up to its end, ten characters here. The position is
             // x, then the y of the baseline.
             zebk_dwin_draw_text(w, 5, 80, "Plain text", -1);
             CTOOLS tools{};
             // The tools are read, changed in one field and written back, so the colours and the
             // rest stay as set.
             zebk_dwin_get_draw_ctools(w, &tools);
             tools.opaque_text = TRUE;
             zebk_dwin_set_draw_ctools(w, &tools);
             zebk_dwin_draw_text(w, 5, 97, "Opaque text here", 6);
             // The flag stays with the window, so it is cleared again. XDrawImageString ignores
             // the context's function, so opaque text would not undo itself in the xor test.
             tools.opaque_text = FALSE;
             zebk_dwin_set_draw_ctools(w, &tools);
         },
         [](Reference& r) {
             r.font_of_toolkit();
             r.text_colors(COLOR_BLUE, COLOR_YELLOW);
             XDrawString(Reference::display(), r.pixmap(), r.gc(), 5, 80, "Plain text", 10);
             XDrawImageString(Reference::display(), r.pixmap(), r.gc(), 5, 97, "Opaque", 6);
         }});
    steps.push_back(
        {"modes: or, the second or, and-not, equivalence",
         [](WINDOW w) {
             set_pen(w, 1, PATTERN_HOLLOW, 0, 0);
             set_brush(w, PATTERN_SOLID, COLOR_RED);
             // The first two modes are both expected to act as GXor. The bands start at 5, 30, 55
             // and 80 and are 30 wide, so neighbours overlap by five pixels and combine with each
             // other as well as with the earlier drawing.
             const int modes[] = {DRAW_MODE_OR, DRAW_MODE_OR_2, DRAW_MODE_AND_NOT, DRAW_MODE_EQUIV};
             for (int i = 0; i < 4; ++i) {
                 zebk_dwin_set_draw_mode(w, modes[i]);
                 const short left = static_cast<short>(5 + 25 * i);
                 const RECT band{30, left, 70, static_cast<short>(left + 30)};
                 zebk_dwin_draw_rect(w, &band);
             }
             // The mode belongs to the window and would otherwise carry over into whatever is
             // drawn next.
             zebk_dwin_set_draw_mode(w, DRAW_MODE_COPY);
         },
         [](Reference& r) {
             r.solid(COLOR_RED);
             const int functions[] = {GXor, GXor, GXandInverted, GXequiv};
             for (int i = 0; i < 4; ++i) {
                 r.function(functions[i]);
                 XFillRectangle(Reference::display(), r.pixmap(), r.gc(), 5 + 25 * i, 30, 30, 40);
             }
             r.function(GXcopy);
         }});
    return steps;
}

// Reads the area row by row, so pixel (x, y) is at y * kWidth + x. The area must lie inside the
// drawable and, for a window, on the screen. A failed read gives an empty list.
std::vector<unsigned long> pixels(Drawable drawable)
{
    XImage* image = XGetImage(zeb_display, drawable, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    std::vector<unsigned long> all;
    if (image == nullptr)
        return all;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            all.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return all;
}

// How many pixels differ, and where the first one is.
std::string differences(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int count = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The count goes up on differing pixels alone, and the index is stored while the count is
        // still 0. An index of 1234 is later reported as (34, 6), since 1234 is 6 * 200 + 34.
        if (a[i] != b[i] && count++ == 0)
            first = i;
    }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels, the first at (" + std::to_string(first % kWidth) +
           ", " + std::to_string(first / kWidth) + ")";
}

// Draws the steps through the toolkit and in Xlib, comparing the two after each.
void expect_scene(WINDOW win, Reference& ref, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.toolkit(win);
        step.xlib(ref);
        XSync(zeb_display, False);
        // Comparing after each step names the step that broke. As the drawing accumulates, a
        // difference usually shows again in later steps, so the first failure is the one to look
        // at.
        EXPECT_EQ(differences(pixels(client_window(win)), pixels(ref.pixmap())), "");
    }
}

struct Surface {
    // Becomes part of the test's name, so it must be unique and hold nothing but letters, digits
    // or underscores.
    const char* name;
    int depth;
    VisualClass visual;
};

const Surface kSurfaces[] = {
    {"StaticGray8", 8, VisualClass::static_gray},
    {"GrayScale8", 8, VisualClass::gray_scale},
    {"StaticColor8", 8, VisualClass::static_color},
    {"PseudoColor8", 8, VisualClass::pseudo_color},
    {"TrueColor8", 8, VisualClass::true_color},
    {"DirectColor8", 8, VisualClass::direct_color},
    {"TrueColor16", 16, VisualClass::server_default},
    {"TrueColor24", 24, VisualClass::server_default},
};

class SceneTest : public ::testing::TestWithParam<Surface> {
protected:
    static ToolkitOptions options()
    {
        ToolkitOptions o;
        // The screen must hold the whole window: with its origin at (20, 20) it ends at x 220 and
        // y 170.
        o.server.screens = {ScreenSpec{400, 300, GetParam().depth}};
        o.server.visual_class = GetParam().visual;
        o.server.window_manager = false;
        return o;
    }
};

TEST_P(SceneTest, TheToolkitDrawsWhatPlainXlibDraws)
{
    RunningToolkit toolkit(options());
    // Makes sure that the server really runs at the depth asked for, or the test would pass
    // without covering its surface.
    ASSERT_EQ(DefaultDepth(zeb_display, zeb_screen), GetParam().depth);
    WINDOW win = scene_window(toolkit, "Scene");
    ASSERT_NE(win, nullptr);
    Reference ref(win);
    expect_scene(win, ref, scene());
}

TEST_P(SceneTest, DrawingInXorTwiceRestoresEveryPixel)
{
    RunningToolkit toolkit(options());
    WINDOW win = scene_window(toolkit, "Xor");
    ASSERT_NE(win, nullptr);
    Reference ref(win);
    const std::vector<Step> steps = scene();
    for (const Step& step : steps)
        step.toolkit(win);
    XSync(zeb_display, False);
    // The finished scene is the ground here, so xor is tried over many colours and not just over
    // white.
    const std::vector<unsigned long> before = pixels(client_window(win));

    zebk_dwin_set_draw_mode(win, DRAW_MODE_XOR);
    // Both passes must touch the same pixels with the same values, so the figures set their own
    // pens, brushes and pen position. Without set_pos the second line would start where the first
    // ended. Overlaps within a pass do no harm, as each layer is undone in turn.
    const auto figures = [&] {
        set_pen(win, 3, PATTERN_SOLID, 0, COLOR_RED);
        set_brush(win, PATTERN_SOLID, COLOR_BLUE);
        const RECT box{15, 15, 90, 120};
        zebk_dwin_draw_rect(win, &box);
        zebk_dwin_draw_oval(win, &box);
        set_brush(win, PATTERN_VERT, COLOR_GREEN);
        const RECT right{40, 100, 140, 190};
        zebk_dwin_draw_roundrect(win, &right, 30, 30);
        set_pen(win, 1, PATTERN_RUBBER, 0, COLOR_BLACK);
        zebk_dwin_draw_set_pos(win, POINT{5, 5});
        zebk_dwin_draw_line(win, POINT{140, 190});
        zebk_dwin_draw_text(win, 30, 120, "Xor", -1);
    };
    figures();
    XSync(zeb_display, False);
    // Shows that the first pass changed something; otherwise drawing nothing at all would pass the
    // check below.
    EXPECT_NE(differences(pixels(client_window(win)), before), "");
    figures();
    XSync(zeb_display, False);
    EXPECT_EQ(differences(pixels(client_window(win)), before), "");
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SceneTest, ::testing::ValuesIn(kSurfaces),
                         [](const ::testing::TestParamInfo<Surface>& surface) {
                             return std::string(surface.param.name);
                         });

// Each screen's context keeps its own function, pixels, dashes, tiles and clip: drawing on one
// screen must not make the other skip a change.
TEST(SceneOnTwoScreens, WindowsOfDepths24And8DrawnInTurn)
{
    ToolkitOptions o;
    o.server.screens = {ScreenSpec{640, 480, 24}, ScreenSpec{400, 300, 8}};
    o.server.window_manager = false;
    o.multi_screen = true;
    RunningToolkit toolkit(o);
    // The attribute is set before each window is made and decides its screen. It counts from 1, so
    // the value 2 leads to Xlib's screen 1, as the assertion below confirms.
    zebk_vobj_set_attr(nullptr, ATTR_CREATION_SCREEN, 1);
    WINDOW deep = scene_window(toolkit, "Deep");
    zebk_vobj_set_attr(nullptr, ATTR_CREATION_SCREEN, 2);
    WINDOW shallow = scene_window(toolkit, "Shallow");
    ASSERT_NE(deep, nullptr);
    ASSERT_NE(shallow, nullptr);
    ASSERT_EQ(screen_of(shallow), 1);

    Reference deep_ref(deep);
    Reference shallow_ref(shallow);
    const std::vector<Step> steps = scene();
    // The same steps in turn on the two screens, each window in a mode of its own.
    const std::pair<int, int> modes[] = {{DRAW_MODE_COPY, DRAW_MODE_COPY},
                                         {DRAW_MODE_XOR, DRAW_MODE_XOR},
                                         {DRAW_MODE_OR, DRAW_MODE_XOR}};
    // Consulted by round number for a mode that is neither copy nor xor. That happens in the last
    // round on the deep window, where the entry is GXor, while the shallow window draws in xor.
    const int functions[] = {GXcopy, GXxor, GXor};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The screens alternate within each step, so each context is used again after the other
        // one has changed.
        for (WINDOW win : {deep, shallow}) {
            Reference& ref = win == deep ? deep_ref : shallow_ref;
            step.toolkit(win);
            step.xlib(ref);
        }
    }
    for (std::size_t m = 0; m < std::size(modes); ++m) {
        SCOPED_TRACE(m);
        for (WINDOW win : {deep, shallow}) {
            Reference& ref = win == deep ? deep_ref : shallow_ref;
            const int mode = win == deep ? modes[m].first : modes[m].second;
            const int function = mode == DRAW_MODE_COPY  ? GXcopy
                                 : mode == DRAW_MODE_XOR ? GXxor
                                                         : functions[m];
            zebk_dwin_set_draw_mode(win, mode);
            set_pen(win, 1, PATTERN_SOLID, PEN_STYLE_DASHED, COLOR_GREEN);
            set_brush(win, PATTERN_BDIAG, COLOR_RED);
            zebk_dwin_set_back_color(win, COLOR_BLUE);
            // The rounds draw at rows 10, 50 and 90, so their boxes, each 30 high, do not overlap.
            const short top = static_cast<short>(10 + 40 * m);
            const RECT box{top, 10, static_cast<short>(top + 30), 190};
            zebk_dwin_draw_rect(win, &box);
            zebk_dwin_draw_text(win, 20, top + 20, "Screens", -1);

            ref.function(function);
            ref.hatch({0x44, 0x88, 0x11, 0x22}, COLOR_RED, COLOR_BLUE);
            XFillRectangle(Reference::display(), ref.pixmap(), ref.gc(), 11, top + 1, 178, 28);
            // In xor mode the white pixel is mixed into the pen's colour alone; the hatch and the
            // text go in with their plain pixels.
            ref.pen(1, COLOR_GREEN, {7, 7}, mode == DRAW_MODE_XOR);
            XDrawRectangle(Reference::display(), ref.pixmap(), ref.gc(), 10, top, 179, 29);
            ref.font_of_toolkit();
            // This loop never sets the text colour, so the reference takes it from the window's
            // record, where the scene's text step left it.
            ref.text_colors(zeb::record(win)->tools.fore_color, COLOR_BLUE);
            XDrawString(Reference::display(), ref.pixmap(), ref.gc(), 20, top + 20, "Screens", 7);
            ref.function(GXcopy);
        }
    }
    XSync(zeb_display, False);
    // Each window is compared once, after all rounds; a change skipped on either screen would
    // still show in the pixels left behind.
    EXPECT_EQ(differences(pixels(client_window(deep)), pixels(deep_ref.pixmap())), "");
    EXPECT_EQ(differences(pixels(client_window(shallow)), pixels(shallow_ref.pixmap())), "");
}

}  // namespace
