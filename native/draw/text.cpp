// Text in a window's drawing font, fore and back colours and draw mode.
#include <cstring>

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "native/draw/figure.h"
#include "print/figures.h"
#include "print/fonts.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/str.h"

namespace {

using zeb::WindowRecord;

bool takes_text(const WindowRecord& w)
{
    const long kind = zeb::kind_proper(w);
    return kind == WK_TOPLEVEL || kind == WK_CHILD || kind == WK_PIXMAP;
}

// A notebook's face draws in the notebook's control font; other windows in their drawing font.
FONT text_font(const WindowRecord& w)
{
    return (w.head.kind & WK_NOTEBOOK_FACE) != 0 ? w.control_font : zeb::drawing_font(w);
}

// The bytes of the first count characters; the whole text for -1.
long byte_count(const char* text, long count)
{
    if (count == -1)
        return static_cast<long>(std::strlen(text));
    if (zeb_mb_aware != FALSE)
        return zebv_str_get_n_char_size(text, count);
    return count;
}

// The fore and back colours with a solid fill, unless the context holds them for the window.
void load_colors(WindowRecord& w, zeb::GcRef gc)
{
    using zeb::LoadedTool;
    const WINDOW win = zeb::handle(&w);
    const LoadedTool tool{LoadedTool::Kind::text, win,          0, 0, 0, w.tools.fore_color,
                          w.tools.back_color,     zeb::kNoColor};
    if (zeb::context_cache().tool == tool)
        return;
    zeb::PaletteOf palette{win};
    XGCValues values{};
    values.foreground = zeb::fg_pixel(palette, w.tools.fore_color);
    values.background = zeb::bg_pixel(palette, w.tools.back_color);
    values.fill_style = FillSolid;
    XChangeGC(zeb_display, gc, GCForeground | GCBackground | GCFillStyle, &values);
    zeb::context_cache().tool = tool;
}

// Text at (x, y) in a window that the caller looked up; NULL is a fatal internal assertion.
void draw_text(WindowRecord* w, int x, int y, const char* text, long count)
{
    ZEB_REQUIRE(text != nullptr, 0x0034A256);
    ZEB_REQUIRE(w != nullptr, 0x0034A25B);
    ZEB_REQUIRE(takes_text(*w), 0x0034A260);
    const zeb::XResourceId drawable = zeb::Figure::drawable_of(*w);
    if (drawable == 0)
        return;
    const FONT font = text_font(*w);

    zeb::Figure figure{*w, drawable};
    const zeb::GcRef gc = zeb::zebki_dwin_get_draw_gc(*w);
    zeb::zebki_dwin_clip(*w);
    // Mapping the font may ask the application's font mapper.
    zebv_font_make_ready(font);
    if (!figure.live())
        return;
    load_colors(*w, gc);
    zeb::zebki_dwin_mode(*w);

    const long bytes = byte_count(text, count);
    if (bytes <= 0)
        return;
    const bool opaque = w->tools.opaque_text != FALSE;
    const int length = static_cast<int>(bytes);
    if (zeb_mb_aware == FALSE) {
        if (opaque)
            XDrawImageString(zeb_display, drawable, gc, x, y, text, length);
        else
            XDrawString(zeb_display, drawable, gc, x, y, text, length);
        return;
    }
    FONT cached = nullptr;
    if (zebv_font_cache_find(font, &cached) == FALSE || cached == nullptr)
        return;
    auto* set = static_cast<XFontSet>(zebk_font_get_native(cached));
    if (set == nullptr)
        return;
    if (opaque)
        XmbDrawImageString(zeb_display, drawable, set, gc, x, y, text, length);
    else
        XmbDrawString(zeb_display, drawable, set, gc, x, y, text, length);
}

}  // namespace

extern "C" {

ZEB_API void zebk_text_draw(WINDOW win, int x, int y, const char* text, long count)
{
    draw_text(zeb::live_window(win), x, y, text, count);
}

ZEB_API void zebk_dwin_draw_text(WINDOW win, int x, int y, const char* text, long count)
{
    WindowRecord* w = zeb::live_window(win);
    if (w != nullptr && zeb::prints(*w)) {
        ZEB_REQUIRE(text != nullptr, 0x0034A265);
        zeb::zebvi_pr_draw_text(w->part.print, x, y, text, count);
        return;
    }
    draw_text(w, x, y, text, count);
}

ZEB_API int zebk_dwin_get_text_width(WINDOW win, const char* text, long count)
{
    WindowRecord* w = zeb::live_window(win);
    ZEB_REQUIRE(w != nullptr && zeb::takes_figures(*w), 0x0034A26A, 0);
    ZEB_REQUIRE(text != nullptr, 0x0034A26F, 0);
    if (zeb::prints(*w))
        return static_cast<int>(zeb::zebvi_pr_get_text_width(w->part.print, text, count));
    return zebk_font_get_text_width(text_font(*w), text, count);
}

}  // extern "C"