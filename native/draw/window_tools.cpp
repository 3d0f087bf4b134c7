// A window's drawing tools, font and pen position, set and read by the application; print
// windows keep theirs in the printer.
#include <X11/Xlib.h>

#include "core/error/report.h"
#include "core/font/font.h"
#include "native/draw/draw_state.h"
#include "print/fonts.h"
#include "print/tools.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/dwin.h"
#include "zeb/font.h"

namespace {

using zeb::WindowRecord;

// Drops whatever lies above the low 24 bits: 0x12FF8040 is stored as 0xFF8040.
constexpr COLOR kRgbBits = 0xFFFFFF;
// Leaves out the window part, so that a window's drawing font keeps its own when
// zebk_dwin_set_font copies another font over it.
constexpr long kAllButWindow = FONT_COPY_ALL & ~FONT_COPY_WINDOW;

bool prints(const WindowRecord& w)
{
    return zeb::kind_proper(w) == WK_PRINT;
}

}  // namespace

namespace zeb {

// Puts a window's tools into their starting state: first the remembered context state is dropped,
// then the pixel caches and the graphics context are reset together, and last the default tools go
// into the record. Without a context, the defaults are still set.
void zebki_dwin_tools_init(WINDOW win)
{
    WindowRecord* w = live_window(win);
    if (w == nullptr)
        return;
    // A new window may have the address of one destroyed since; its clip and tools were never
    // loaded.
    forget_window(win);
    w->clip_dirty = 1;
    if (GcRef gc = zebki_dwin_get_draw_gc(win)) {
        ContextCache& cache = context_cache();
        reset_pixel_caches(cache, BlackPixel(zeb_display, zeb_screen),
                           WhitePixel(zeb_display, zeb_screen));
        cache.xor_ = {{kNoColor, 0}, {kNoColor, 0}};
        XGCValues values{};
        // The context gets the very pixels the caches were just reset to; if the two differed, a
        // cached colour could be taken for one already loaded.
        values.foreground = cache.fore.newer.pixel;
        values.background = cache.back.newer.pixel;
        XChangeGC(zeb_display, gc, GCForeground | GCBackground, &values);
    }
    zebv_app_get_default_ctools(&w->tools);
}

}  // namespace zeb

extern "C" {

// Copies the pen into the window's record, so the caller's structure may change or go afterwards.
// No X request is made here; as with the other setters, a print window hands the value to its
// printer instead.
ZEB_API void zebk_dwin_set_cpen(WINDOW win, const CPEN* pen)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A029);
    ZEB_REQUIRE(pen != nullptr, 0x0034A02E);
    if (prints(*w))
        return zeb::zebvi_pr_set_cpen(w->part.print, pen);
    w->tools.pen = *pen;
}

ZEB_API void zebk_dwin_set_cbrush(WINDOW win, const CBRUSH* brush)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A033);
    ZEB_REQUIRE(brush != nullptr, 0x0034A038);
    if (prints(*w))
        return zeb::zebvi_pr_set_cbrush(w->part.print, brush);
    w->tools.brush = *brush;
}

ZEB_API void zebk_dwin_set_draw_mode(WINDOW win, int mode)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A03D);
    if (prints(*w))
        return zeb::zebvi_pr_set_draw_mode(w->part.print, mode);
    w->tools.mode = mode;
}

ZEB_API void zebk_dwin_set_fore_color(WINDOW win, COLOR color)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A042);
    if (prints(*w))
        return zeb::zebvi_pr_set_fore_color(w->part.print, color);
    w->tools.fore_color = color & kRgbBits;
}

ZEB_API void zebk_dwin_set_back_color(WINDOW win, COLOR color)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A047);
    if (prints(*w))
        return zeb::zebvi_pr_set_back_color(w->part.print, color);
    w->tools.back_color = color & kRgbBits;
}

ZEB_API void zebk_dwin_set_draw_ctools(WINDOW win, const CTOOLS* tools)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A04C);
    ZEB_REQUIRE(tools != nullptr, 0x0034A051);
    if (prints(*w))
        return zeb::zebvi_pr_set_draw_ctools(w->part.print, tools);
    // Replaces pen, brush, mode and colours in one go, so a record read with
    // zebk_dwin_get_draw_ctools can be put back after temporary changes.
    w->tools = *tools;
}

ZEB_API CTOOLS* zebk_dwin_get_draw_ctools(WINDOW win, CTOOLS* tools)
{
    WindowRecord* w = zeb::live_window(win);
    // When a check fails, the caller gets its own pointer back with nothing written to it.
    ZEB_REQUIRE(w != nullptr, 0x0034A056, tools);
    ZEB_REQUIRE(tools != nullptr, 0x0034A05B, tools);
    if (prints(*w))
        zeb::zebvi_pr_get_draw_ctools(w->part.print, tools);
    else
        *tools = w->tools;
    return tools;
}

ZEB_API void zebk_dwin_set_font(WINDOW win, FONT font)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A060);
    ZEB_REQUIRE(zeb::live_font(font) != nullptr, 0x0034A065);
    if (prints(*w)) {
        zeb::zebvi_pr_set_font(w->part.print, font);
        return;
    }
    // Copies into the font the window already has instead of keeping the caller's handle, so later
    // changes to that font do not reach the window.
    zebv_font_copy(zeb::drawing_font(*w), font, kAllButWindow);
}

// With copy FALSE the result is the window's own drawing font, and changing it changes the
// window's text. Otherwise it is a new font, independent of the window; a window without a font
// gives NULL either way.
ZEB_API FONT zebk_dwin_get_font(WINDOW win, BOOLEAN copy)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A06A, nullptr);
    if (prints(*w))
        return zeb::zebvi_pr_get_font(w->part.print, copy);
    const FONT own = zeb::drawing_font(*w);
    if (copy == FALSE || own == nullptr)
        return own;
    FONT duplicate = zebv_font_create();
    zebv_font_copy(duplicate, own, FONT_COPY_ALL);
    return duplicate;
}

ZEB_API void zebk_dwin_draw_set_pos(WINDOW win, POINT pos)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034A06F);
    if (prints(*w))
        return zeb::zebvi_pr_move_to(w->part.print, pos);
    // The position is not kept per window: current_point takes no window, so a move in one
    // replaces the position set for another. Hidden windows leave it alone, while pixmaps, which
    // need not be visible, may set it.
    if (zeb::kind_proper(*w) == WK_PIXMAP || w->visible != 0)
        zeb::current_point() = pos;
}

}  // extern "C"
