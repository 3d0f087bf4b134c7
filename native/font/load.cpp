// Loading a font's X font into the font cache and the drawing context of its window's
// screen, and the metrics and text widths of the loaded font.
#include <algorithm>
#include <cstring>
#include <limits>

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/window/record.h"
#include "native/draw/gc.h"
#include "native/font/xfont.h"
#include "print/fonts.h"
#include "xm/app/startup.h"
#include "zeb/font.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kFailedToFindFont = 0x01530004;

const zeb::WindowRecord* live_window(WINDOW win)
{
    const zeb::WindowRecord* w = zeb::record(win);
    if (!zeb::live::contains(w, zeb::live::Kind::window) || w->head.magic != WINDOW_MAGIC)
        return nullptr;
    return w;
}

// The print window record of the font's window, or NULL for a font of any other window.
zeb::PrintWindow* printer_of(const zeb::FontRecord& f)
{
    const zeb::WindowRecord* w = live_window(f.window);
    return w != nullptr && zeb::kind_proper(*w) == WK_PRINT ? w->part.print : nullptr;
}

void* load_x_font(const char* name)
{
    if (zeb_mb_aware == FALSE)
        return XLoadQueryFont(zeb_display, name);
    return zeb::create_font_set(name, nullptr);
}

// The font the context really holds. Slots of the cache are refilled with other fonts, so
// which slot is active says nothing about it; Xlib keeps the context's values on this side,
// and asking costs no round trip.
Font gc_font(GC gc)
{
    XGCValues values{};
    if (XGetGCValues(zeb_display, gc, GCFont, &values) == 0)
        return None;
    return values.font;
}

// The active cached font's X font, after making the font ready; NULL, reported, when there
// is none.
void* ready_x_font(FONT font)
{
    zebv_font_make_ready(font);
    FONT active = zebv_font_get_active_cached();
    void* x_font = active != nullptr ? zebk_font_get_native(active) : nullptr;
    if (x_font == nullptr)
        ZEB_REPORT(font, SEV_ERROR, kFailedToFindFont);
    return x_font;
}

int x_text_width(void* x_font, const char* text, long count)
{
    long bytes = 0;
    if (count < 0)
        bytes = static_cast<long>(std::strlen(text));
    else
        bytes = zeb_mb_aware != FALSE ? zebv_str_get_n_char_size(text, count) : count;
    bytes = std::clamp(bytes, 0L, static_cast<long>(std::numeric_limits<int>::max()));
    if (zeb_mb_aware != FALSE)
        return XmbTextEscapement(static_cast<XFontSet>(x_font), text, static_cast<int>(bytes));
    return XTextWidth(static_cast<XFontStruct*>(x_font), text, static_cast<int>(bytes));
}

// The text's width in the font; x_font is set to the X font it was measured in, if any.
int text_width(FONT font, const char* text, long count, void*& x_font)
{
    const zeb::FontRecord* f = zeb::live_font(font);
    if (f == nullptr || text == nullptr)
        return 0;
    if (zeb::PrintWindow* printer = printer_of(*f))
        return static_cast<int>(zeb::zebvi_pr_get_text_width(printer, text, count));
    x_font = ready_x_font(font);
    return x_font != nullptr ? x_text_width(x_font, text, count) : 0;
}

}  // namespace

int zeb::TextMeasure::width(const char* text, long count)
{
    if (x_font_ == nullptr)
        return text_width(font_, text, count, x_font_);
    return text != nullptr ? x_text_width(x_font_, text, count) : 0;
}

extern "C" {

ZEB_API void* zebk_font_get_native(FONT font)
{
    const zeb_native_font* n = zeb::native_font(font);
    return n != nullptr ? n->x_font : nullptr;
}

ZEB_API BOOLEAN zebk_font_load(FONT font)
{
    zeb::FontRecord* f = zeb::live_font(font);
    ZEB_REQUIRE(f != nullptr, 0x0034A11E, FALSE);
    if (zeb::PrintWindow* printer = printer_of(*f))
        return zeb::zebvi_pr_set_font(printer, font);
    ZEB_REQUIRE(live_window(f->window) != nullptr, 0x0034A123, FALSE);
    GC gc = zeb::zebki_dwin_get_draw_gc(f->window);
    if (gc == nullptr)
        return FALSE;

    if (FONT previous = zebv_font_get_active_cached())
        zebv_font_cache_release(previous);
    FONT cached = nullptr;
    if (zebv_font_cache_find(font, &cached) == FALSE) {
        zeb_native_font& n = *f->native;
        zebk_font_free_resources(font);
        n.x_font = n.name[0] != '\0' ? load_x_font(n.name) : nullptr;
        if (n.x_font == nullptr) {
            ZEB_REPORT(font, SEV_ERROR, kFailedToFindFont);
            return FALSE;
        }
        n.verified = 1;
        // The cache's copy takes the X font over.
        if (zebv_font_cache_put(font, &cached) == FALSE)
            return FALSE;
    }

    // Font sets are handed to each drawing call; only single fonts live in the context.
    if (zeb_mb_aware == FALSE) {
        const auto* x_font = static_cast<const XFontStruct*>(zebk_font_get_native(cached));
        if (x_font != nullptr && gc_font(gc) != x_font->fid)
            XSetFont(zeb_display, gc, x_font->fid);
    }
    return TRUE;
}

ZEB_API void zebk_font_get_metrics(FONT font, int* leading, int* ascent, int* descent)
{
    int ignored = 0;
    int& lead = leading != nullptr ? *leading : ignored;
    int& up = ascent != nullptr ? *ascent : ignored;
    int& down = descent != nullptr ? *descent : ignored;
    lead = up = down = 0;
    const zeb::FontRecord* f = zeb::live_font(font);
    if (f == nullptr)
        return;
    if (zeb::PrintWindow* printer = printer_of(*f)) {
        zeb::zebvi_pr_get_font_metrics(printer, leading, ascent, descent);
        return;
    }
    void* x_font = ready_x_font(font);
    if (x_font == nullptr)
        return;
    if (zeb_mb_aware == FALSE) {
        const auto* single = static_cast<const XFontStruct*>(x_font);
        up = single->ascent;
        down = single->descent;
        return;
    }
    XFontStruct** fonts = nullptr;
    char** names = nullptr;
    const int count = XFontsOfFontSet(static_cast<XFontSet>(x_font), &fonts, &names);
    for (int i = 0; i < count; ++i) {
        up = std::max(up, fonts[i]->ascent);
        down = std::max(down, fonts[i]->descent);
    }
}

ZEB_API int zebk_font_get_text_width(FONT font, const char* text, long count)
{
    void* ignored = nullptr;
    return text_width(font, text, count, ignored);
}

}  // extern "C"
