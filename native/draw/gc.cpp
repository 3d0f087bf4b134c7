// The graphics contexts of the screens, and drawing's start-up and shut-down.
#include "native/draw/gc.h"

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "native/cursor/cursor.h"
#include "native/draw/draw_state.h"
#include "native/font/xfont.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "zeb/font.h"

extern "C" {

// Both pointers stay null until zebki_dwin_current_copy_gc makes them as a pair for the current
// screen.
ZEB_API GC zeb_draw_gc = nullptr;
ZEB_API GC zeb_copy_gc = nullptr;
}

namespace zeb {

Stipples* zeb_current_stipples = nullptr;

void zebki_dwin_draw_init()
{
    DrawState& state = draw_state();
    // The record inside the draw state is passed in, so nothing is allocated here and the pointer
    // stays usable as long as that state does.
    zeb_current_stipples = zebki_dwin_init_stipples(zeb_screen, &state.default_stipples);
    zebv_font_init_cache();
    zebki_font_init();
    zebki_cursor_init();
}

Stipples* zebki_dwin_default_stipples()
{
    return &draw_state().default_stipples;
}

void zebki_dwin_draw_free()
{
    zebv_font_term_cache();
    zebki_font_free();
    zebv_font_term_url_mappings();
    zebki_cursor_free();
}

void zebki_dwin_free_gc(GcRef gc)
{
    // A screen that was never drawn on has a null context, and without a display there is no
    // connection to free one through.
    if (gc != nullptr && zeb_display != nullptr)
        XFreeGC(zeb_display, gc);
}

void zebki_dwin_create_gc(int screen, GcRef* draw, GcRef* copy)
{
    *draw = nullptr;
    *copy = nullptr;
    // The outputs are cleared before this check, so a failed requirement cannot leave a stale
    // context in them.
    ZEB_REQUIRE(zeb_display != nullptr && screen >= 0 && screen < ScreenCount(zeb_display),
                0x0034A00B);
    XGCValues values{};
    values.function = GXcopy;
    values.foreground = BlackPixel(zeb_display, screen);
    values.background = WhitePixel(zeb_display, screen);
    values.cap_style = CapButt;
    values.join_style = JoinMiter;
    // XCreateGC reads just the fields named in the mask; a further value set above needs its bit
    // here too.
    constexpr unsigned long kMask =
        GCFunction | GCForeground | GCBackground | GCCapStyle | GCJoinStyle;
    const Window root = RootWindow(zeb_display, screen);

    *draw = XCreateGC(zeb_display, root, kMask, &values);
    ZEB_REQUIRE(*draw != nullptr, 0x0034A010);
    *copy = XCreateGC(zeb_display, root, kMask, &values);
    ZEB_REQUIRE(*copy != nullptr, 0x0034A015);

    // The cache must match the fresh contexts, because the loaders skip a change when the cache
    // already holds the wanted value.
    reset_context_cache(screen, values.foreground, values.background);
}

GcRef zebki_dwin_current_copy_gc()
{
    // Testing the drawing context is enough, since both are made together.
    if (zeb_draw_gc == nullptr && zeb_display != nullptr) {
        zebki_dwin_create_gc(zeb_screen, &zeb_draw_gc, &zeb_copy_gc);
        // The screen keeps its contexts when another one becomes current.
        if (ScreenRecord* screen = zebxi_current_screen_record()) {
            screen->draw_gc = zeb_draw_gc;
            screen->copy_gc = zeb_copy_gc;
        }
    }
    return zeb_copy_gc;
}

namespace {

// The current screen's drawing context, made when the screen has none yet.
GcRef current_draw_gc()
{
    // Called for its side effect of filling both globals; its own answer is not needed.
    zebki_dwin_current_copy_gc();
    return zeb_draw_gc;
}

}  // namespace

GcRef zebki_dwin_get_draw_gc(WINDOW win)
{
    // The screen is switched first, because the globals read next belong to whichever screen is
    // current.
    zebxi_set_screen_from_window(win);
    return current_draw_gc();
}

GcRef zebki_dwin_get_draw_gc(const WindowRecord& w)
{
    // A window of screen 0 belongs to the default screen, as for an unknown handle.
    zebxi_set_screen_from_handle(w.screen);
    return current_draw_gc();
}

GcRef zebki_dwin_get_copy_gc(WINDOW)
{
    // Unlike zebki_dwin_current_copy_gc this never creates, and the window is ignored, so the
    // caller selects the screen beforehand.
    ZEB_REQUIRE(zeb_copy_gc != nullptr, 0x0034A01A, nullptr);
    return zeb_copy_gc;
}

}  // namespace zeb
