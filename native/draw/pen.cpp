// Loading a window's pen into the drawing context: width, line and fill style, dashes and
// colour, in one change of the context.
#include <span>

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "native/draw/draw_state.h"
#include "native/draw/one_bit.h"
#include "xm/app/startup.h"
#include "zeb/app.h"

namespace {

constexpr int kPenStyleSolid = 0;
constexpr int kPenStyleDotted = 1;
constexpr int kPenStyleDashed = 2;

constexpr char kDashed[] = {7, 7};
constexpr char kDotted[] = {1, 4};
constexpr char kThinDarkGray[] = {3, 1};
constexpr char kThinGray[] = {2, 2};
constexpr char kThinLightGray[] = {1, 3};

struct PenValues {
    XGCValues values{};
    unsigned long mask = 0;
    std::span<const char> dashes;
    bool background = false;

    void dashed(std::span<const char> list)
    {
        values.line_style = LineOnOffDash;
        dashes = list;
    }
};

std::span<const char> thin_gray_dashes(zeb::Grey grey)
{
    switch (grey) {
        case zeb::Grey::dark:
            return kThinDarkGray;
        case zeb::Grey::medium:
            return kThinGray;
        default:
            return kThinLightGray;
    }
}

// A solid pen on a one-bit screen: black and white as they are, a grey as a stipple when the
// pen is wide, else as a dash pattern whose density is the grey's.
void one_bit_solid(WINDOW win, const CPEN& pen, PenValues& pv)
{
    const zeb::Grey grey = zeb::one_bit_grey(win, pen.color);
    if (grey == zeb::Grey::black || grey == zeb::Grey::white)
        return;
    if (pen.width <= 1) {
        pv.dashed(thin_gray_dashes(grey));
        return;
    }
    pv.values.fill_style = FillOpaqueStippled;
    pv.background = true;
    if (const zeb::XResourceId stipple = zeb::stipple_of(grey)) {
        pv.values.stipple = stipple;
        pv.mask |= GCStipple;
    }
}

}  // namespace

namespace zeb {

void zebki_dwin_pen(WINDOW win)
{
    if (WindowRecord* w = live_window(win))
        zebki_dwin_pen(*w);
}

void zebki_dwin_pen(WindowRecord& w)
{
    GcRef gc = zebki_dwin_get_draw_gc(w);
    if (gc == nullptr)
        return;
    const WINDOW win = handle(&w);
    const CPEN& pen = w.tools.pen;
    const bool xor_mode = w.tools.mode == DRAW_MODE_XOR;
    const LoadedTool tool{LoadedTool::Kind::pen,
                          win,
                          pen.pattern,
                          pen.style,
                          pen.width,
                          pen.color,
                          0,
                          xor_mode ? w.xor_color : kNoColor};
    if (context_cache().tool == tool)
        return;

    PenValues pv;
    // Width 1 becomes the server's fast thin line.
    pv.values.line_width = pen.width == 1 ? 0 : pen.width;
    pv.values.fill_style = FillSolid;
    pv.mask = GCLineWidth | GCFillStyle;
    if (pen.pattern == PATTERN_HOLLOW) {
        XChangeGC(zeb_display, gc, pv.mask, &pv.values);
        context_cache().tool = tool;
        return;
    }

    pv.values.line_style = LineSolid;
    pv.mask |= GCLineStyle;
    if (pen.pattern == PATTERN_RUBBER) {
        // A rubber band in XOR mode is drawn twice to vanish; dashes would leave gaps.
        if (!xor_mode)
            pv.dashed(kDashed);
    } else if (pen.style == kPenStyleDotted) {
        pv.dashed(kDotted);
    } else if (pen.style == kPenStyleDashed) {
        pv.dashed(kDashed);
    } else {
        ZEB_REQUIRE(pen.style == kPenStyleSolid, 0x0034A01F);
        if (zeb_depth == 1)
            one_bit_solid(win, pen, pv);
    }

    PaletteOf palette{win};
    pv.values.foreground = fg_pixel(palette, pen.color);
    if (xor_mode)
        pv.values.foreground ^= xor_pixel(palette, w.xor_color);
    pv.mask |= GCForeground;
    if (pv.background) {
        pv.values.background = background_for(pv.values.foreground);
        pv.mask |= GCBackground;
    }

    // Xlib sends only the values that changed, but every XSetDashes is a request of its own
    // that keeps the lines around it from being merged into one.
    XChangeGC(zeb_display, gc, pv.mask, &pv.values);
    ContextCache& cache = context_cache();
    if (!pv.dashes.empty() && pv.dashes.data() != cache.dashes) {
        XSetDashes(zeb_display, gc, 0, pv.dashes.data(), static_cast<int>(pv.dashes.size()));
        cache.dashes = pv.dashes.data();
    }
    cache.tool = tool;
}

}  // namespace zeb
