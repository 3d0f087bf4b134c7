// The caret: drawn in XOR on the client area's X window, so that drawing it twice restores
// the pixels, and hidden whenever something else draws there.
#include "native/draw/caret.h"

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/draw/draw_state.h"
#include "native/palette/color_pixel.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "xm/input/keys.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/font.h"
#include "zeb/win.h"

namespace zeb {

GC zeb_caret_gc = nullptr;

namespace {

struct CaretState {
    GC last_gc;           // the caret context loaded last
    COLOR last_color;     // and the XOR colour it was loaded for
    bool being_rendered;  // hide and show requests of the caret's own drawing do nothing
};

constinit ModuleContext<CaretState> caret_context;

struct ReasonRule {
    unsigned short bit;
    bool may_repeat;
};

// By reason: application, scrolling, update, drawing, focus.
constexpr ReasonRule kReasons[] = {
    {0x1, true}, {0x4, false}, {0x2, false}, {0x8, false}, {0x10, true}};
constexpr int kReasonCount = static_cast<int>(sizeof kReasons / sizeof kReasons[0]);

constexpr COLOR kRgbBits = 0xFFFFFF;

// The window whose caret a request is for, or NULL when there is nothing to do; a window of
// the wrong kind or a reason out of range is a fatal internal assertion.
WindowRecord* caret_window(WindowRecord* w, int reason, MSG_ID invalid, MSG_ID wrong_kind,
                           MSG_ID bad_reason)
{
    if (caret_context->being_rendered)
        return nullptr;
    ZEB_REQUIRE(w != nullptr, invalid, nullptr);
    const long kind = kind_proper(*w);
    if (kind == WK_PIXMAP)
        return nullptr;
    ZEB_REQUIRE(kind == WK_TOPLEVEL || kind == WK_CHILD, wrong_kind, nullptr);
    ZEB_REQUIRE(reason >= 0 && reason < kReasonCount, bad_reason, nullptr);
    return w;
}

// Draws the caret once in XOR: it appears, or goes when it was there.
void display_caret(WindowRecord& w)
{
    const WINDOW win = handle(&w);
    zebxi_set_screen_from_window(win);
    if (zeb_caret_gc == nullptr) {
        zebxi_init_caret_gc();
        if (ScreenRecord* screen = zebxi_current_screen_record())
            screen->caret_gc = zeb_caret_gc;
    }
    const RECT& r = w.caret.rect;
    // Never into a picture being recorded: the caret is no part of what the window shows.
    const XResourceId target = widget_window(w.client_widget);
    if (zeb_caret_gc == nullptr || target == 0 || r.right <= r.left || r.bottom <= r.top)
        return;

    CaretState& state = caret_context.get();
    state.being_rendered = true;
    const COLOR color = w.caret.xor_color;
    if (zeb_caret_gc != state.last_gc || color != state.last_color) {
        const PALETTE palette = zebv_vobj_get_palet(win);
        XGCValues values{};
        values.background = zebki_palet_color_to_pixel(palette, color);
        const COLOR partner = (color & kRgbBits) != 0 ? COLOR_BLACK : COLOR_WHITE;
        values.foreground = values.background ^ zebki_palet_color_to_pixel(palette, partner);
        XChangeGC(zeb_display, zeb_caret_gc, GCForeground | GCBackground, &values);
        state.last_gc = zeb_caret_gc;
        state.last_color = color;
    }
    XFillRectangle(zeb_display, target, zeb_caret_gc, r.left, r.top,
                   static_cast<unsigned int>(r.right - r.left),
                   static_cast<unsigned int>(r.bottom - r.top));
    state.being_rendered = false;
}

void hide_caret(WindowRecord* window, int reason)
{
    WindowRecord* w = caret_window(window, reason, 0x0034E501, 0x0034E502, 0x0034E503);
    if (w == nullptr)
        return;
    const ReasonRule rule = kReasons[reason];
    if (w->caret.hide_bits == 0)
        display_caret(*w);
    ZEB_REQUIRE(rule.may_repeat || (w->caret.hide_bits & rule.bit) == 0, 0x0034E504);
    w->caret.hide_bits |= rule.bit;
}

void show_caret(WindowRecord* window, int reason)
{
    WindowRecord* w = caret_window(window, reason, 0x0034E505, 0x0034E506, 0x0034E507);
    if (w == nullptr)
        return;
    const unsigned short before = w->caret.hide_bits;
    w->caret.hide_bits = static_cast<unsigned short>(before & ~kReasons[reason].bit);
    if (before != 0 && w->caret.hide_bits == 0)
        display_caret(*w);
}

}  // namespace

void zebxi_init_caret_gc()
{
    if (zeb_caret_gc != nullptr || zeb_display == nullptr)
        return;
    XGCValues values{};
    values.function = GXxor;
    values.fill_style = FillSolid;
    zeb_caret_gc = XCreateGC(zeb_display, RootWindow(zeb_display, zeb_screen),
                             GCFunction | GCFillStyle, &values);
}

void zebki_caret_init(Caret& caret)
{
    caret = Caret{};
    caret.hide_bits = kReasons[kCaretHiddenByApplication].bit;
    zebxi_init_caret_gc();
}

void zebki_caret_off(WINDOW win, int reason)
{
    hide_caret(live_window(win), reason);
}

void zebki_caret_on(WINDOW win, int reason)
{
    show_caret(live_window(win), reason);
}

void zebki_caret_off(WindowRecord& w, int reason)
{
    hide_caret(&w, reason);
}

void zebki_caret_on(WindowRecord& w, int reason)
{
    show_caret(&w, reason);
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_win_set_caret_pos(WINDOW win, POINT point)
{
    using namespace zeb;
    WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034E508);
    Caret& caret = w->caret;
    RECT r{};
    {
        const CaretHidden hidden{win};
        caret.xor_color = w->xor_color;
        r.left = point.h;
        r.right = static_cast<short>(point.h + (caret.width > 0 ? caret.width : 1));
        if (caret.height > 0) {
            r.top = static_cast<short>(point.v - caret.height);
            r.bottom = point.v;
        } else {
            int leading = 0;
            int ascent = 0;
            int descent = 0;
            if (const FONT font = drawing_font(*w))
                zebk_font_get_metrics(font, &leading, &ascent, &descent);
            r.top = static_cast<short>(point.v - ascent);
            r.bottom = static_cast<short>(point.v + descent);
        }
        caret.rect = r;
    }
    if (zeb_mb_aware != FALSE && w->client_widget != nullptr) {
        w->caret_spot_x = r.left;
        w->caret_spot_y = r.bottom;
        zebxi_ime_update(win);
    }
}

ZEB_API void zebk_win_set_caret_size(WINDOW win, int width, int height)
{
    using namespace zeb;
    WindowRecord* w = live_window(win);
    ZEB_REQUIRE(w != nullptr, 0x0034E509);
    const CaretHidden hidden{win};
    w->caret.width = static_cast<short>(width);
    w->caret.height = static_cast<short>(height);
}

ZEB_API void zebk_win_set_caret_visible(WINDOW win, BOOLEAN visible)
{
    if (visible != FALSE)
        zeb::zebki_caret_on(win, zeb::kCaretHiddenByApplication);
    else
        zeb::zebki_caret_off(win, zeb::kCaretHiddenByApplication);
}

}  // extern "C"
