// Built-in and application cursors.
#include "native/cursor/cursor.h"

#include <array>

#include <X11/Xlib.h>
#include <X11/cursorfont.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/window/helpers.h"
#include "xm/app/icon_table.h"
#include "xm/app/startup.h"
#include "xm/window/widget_query.h"
#include "zeb/memory.h"
#include "zeb/win.h"

namespace {

// Must stay kLastBuiltInCursor + 1: the range check in zebki_cursor_find is what keeps ids inside
// both cursormap and the built_in_cursor slots.
constexpr int kBuiltInCount = 11;

// The cursor-font glyph of each built-in id; ids 4 and 5 have bitmaps of their own instead.
constexpr std::array<unsigned int, kBuiltInCount> cursormap{
    XC_left_ptr, XC_xterm,  XC_crosshair,  XC_plus,  XC_watch,   XC_question_arrow,
    XC_fleur,    XC_pencil, XC_box_spiral, XC_hand1, XC_X_cursor};

constexpr int kOwnSize = 16;

// 16 rows of 2 bytes, least significant bit leftmost.
constexpr unsigned char WATCH_bits[] = {
    0x00, 0x00, 0xfe, 0x7f, 0x14, 0x28, 0x14, 0x28, 0x14, 0x28, 0x24, 0x24, 0x44, 0x22, 0x84, 0x21,
    0x84, 0x21, 0x44, 0x22, 0x24, 0x24, 0x14, 0x28, 0x94, 0x29, 0xd4, 0x2b, 0xfe, 0x7f, 0x00, 0x00};
// In a mask a set bit marks a pixel that is painted at all; the image bit then picks foreground
// (1) or background (0).
constexpr unsigned char WATCH_m_bits[] = {
    0xff, 0xff, 0xff, 0xff, 0xfe, 0x7f, 0xfe, 0x7f, 0xfe, 0x7f, 0xfe, 0x7f, 0xfe, 0x7f, 0xfe, 0x7f,
    0xfe, 0x7f, 0xfe, 0x7f, 0xfe, 0x7f, 0xfe, 0x7f, 0xfe, 0x7f, 0xfe, 0x7f, 0xff, 0xff, 0xff, 0xff};
constexpr unsigned char QMARK_bits[] = {
    0x00, 0x00, 0xe0, 0x03, 0xf0, 0x07, 0xf8, 0x0f, 0x38, 0x0e, 0x38, 0x0e, 0x38, 0x0e, 0x00, 0x0f,
    0x80, 0x07, 0xc0, 0x03, 0xc0, 0x01, 0xc0, 0x01, 0x00, 0x00, 0xc0, 0x01, 0xc0, 0x01, 0xc0, 0x01};
constexpr unsigned char QMARK_m_bits[] = {
    0xe0, 0x03, 0xf0, 0x07, 0xf8, 0x0f, 0xfc, 0x1f, 0xfc, 0x1f, 0x7c, 0x1f, 0x7c, 0x1f, 0xb8, 0x1f,
    0xc0, 0x0f, 0xe0, 0x07, 0xe0, 0x03, 0xe0, 0x03, 0x20, 0x02, 0xe0, 0x03, 0xe0, 0x03, 0xe0, 0x03};

constexpr XRES_CURSOR kWatch{kOwnSize, kOwnSize, 7, 7, WATCH_bits};
constexpr XRES_CURSOR kWatchMask{kOwnSize, kOwnSize, 7, 7, WATCH_m_bits};
constexpr XRES_CURSOR kQuestion{kOwnSize, kOwnSize, 7, 14, QMARK_bits};
constexpr XRES_CURSOR kQuestionMask{kOwnSize, kOwnSize, 7, 14, QMARK_m_bits};

// An application cursor, made once for its id.
struct AppCursor {
    short id;
    Cursor cursor;
    AppCursor* next;
};

// State shared by the whole module: the colours are filled by zebki_cursor_init and read at each
// pixmap cursor's creation, so the init must run before the first cursor is made.
struct CursorInfo {
    std::array<Cursor, kBuiltInCount> built_in_cursor;
    AppCursor* cursor_list;  // newest first
    XColor xcolorcell_foreground;
    XColor xcolorcell_background;
};

constinit zeb::ModuleContext<CursorInfo> cursors;

// The bitmap's screen is the drawable's; without one, the default screen's.
Pixmap bitmap_of(const XRES_CURSOR& image, zeb::XResourceId drawable)
{
    if (drawable == 0)
        drawable = DefaultRootWindow(zeb_display);
    // Depth 1 with foreground 1 and background 0 copies the bits unchanged, as XCreatePixmapCursor
    // needs one-bit pixmaps. The const_cast is for Xlib's signature; the data is only read.
    return XCreatePixmapFromBitmapData(
        zeb_display, drawable, reinterpret_cast<char*>(const_cast<unsigned char*>(image.bits)),
        static_cast<unsigned int>(image.width), static_cast<unsigned int>(image.height), 1, 0, 1);
}

// Builds an X cursor from an image and an optional mask. With a null mask, shape stays None and X
// displays every pixel of the image. The caller owns the result.
Cursor create_cursor(const XRES_CURSOR& image, const XRES_CURSOR* mask, zeb::XResourceId drawable)
{
    const Pixmap source = bitmap_of(image, drawable);
    ZEB_REQUIRE(source != None, 0x0034C3B4, None);
    Pixmap shape = None;
    if (mask != nullptr) {
        shape = bitmap_of(*mask, drawable);
        // Released before the check below, which leaves the function when the mask pixmap is
        // missing.
        if (shape == None)
            XFreePixmap(zeb_display, source);
        ZEB_REQUIRE(shape != None, 0x0034C3B9, None);
    }
    CursorInfo& info = cursors.get();
    const Cursor cursor = XCreatePixmapCursor(
        zeb_display, source, shape, &info.xcolorcell_foreground, &info.xcolorcell_background,
        static_cast<unsigned int>(image.hot_x), static_cast<unsigned int>(image.hot_y));
    // X allows both pixmaps to be freed as soon as the cursor exists, and freeing them before the
    // check covers the failure path too.
    XFreePixmap(zeb_display, source);
    if (shape != None)
        XFreePixmap(zeb_display, shape);
    ZEB_REQUIRE(cursor != None, 0x0034C3BE, None);
    return cursor;
}

// Looks the id up in the list and only on a miss loads the resource, so the drawable matters just
// for the first successful call with an id.
Cursor application_cursor(short id, zeb::XResourceId drawable)
{
    CursorInfo& info = cursors.get();
    for (const AppCursor* c = info.cursor_list; c != nullptr; c = c->next) {
        if (c->id == id)
            return c->cursor;
    }
    const auto* image = static_cast<const XRES_CURSOR*>(zeb::zebxi_xres_load("CURSOR", id));
    ZEB_REQUIRE(image != nullptr, 0x0034C3C8, None);
    // The mask is the resource numbered 1000 above the image: cursor 12 uses mask 1012. It is
    // optional, so a null result goes on to create_cursor unchecked.
    const auto* mask = static_cast<const XRES_CURSOR*>(zeb::zebxi_xres_load("CURSOR", id + 1000));
    // Allocated before the cursor, so running out of memory leaves no X cursor to release.
    auto* entry = static_cast<AppCursor*>(zebv_mem_alloc(sizeof(AppCursor)));
    if (entry == nullptr)
        return None;
    const Cursor cursor = create_cursor(*image, mask, drawable);
    // Nothing is listed after a failure, so the next request for this id tries again.
    if (cursor == None) {
        zebv_mem_free(entry);
        return None;
    }
    *entry = {id, cursor, info.cursor_list};
    info.cursor_list = entry;
    return cursor;
}

bool takes_cursor(const zeb::WindowRecord& w)
{
    const long kind = zeb::kind_proper(w);
    return kind == WK_TOPLEVEL || kind == WK_CHILD;
}

}  // namespace

namespace zeb {

void zebki_cursor_init()
{
    CursorInfo& info = cursors.get();
    // Slots are overwritten without XFreeCursor, so cursors still held must go through
    // zebki_cursor_free first. Done before the display test, so the slots hold None even without a
    // display.
    info.built_in_cursor.fill(None);
    if (zeb_display == nullptr)
        return;
    const int screen = DefaultScreen(zeb_display);
    const Colormap colormap = DefaultColormap(zeb_display, screen);
    info.xcolorcell_foreground.pixel = BlackPixel(zeb_display, screen);
    info.xcolorcell_background.pixel = WhitePixel(zeb_display, screen);
    // XQueryColor looks up red, green and blue from the pixel set above; XCreatePixmapCursor works
    // from those components, not from the pixel.
    XQueryColor(zeb_display, colormap, &info.xcolorcell_foreground);
    XQueryColor(zeb_display, colormap, &info.xcolorcell_background);
}

void zebki_cursor_free()
{
    CursorInfo& info = cursors.get();
    while (AppCursor* c = info.cursor_list) {
        // The head moves on before its entry is freed, so the loop never reads freed memory and
        // ends with an empty list.
        info.cursor_list = c->next;
        XFreeCursor(zeb_display, c->cursor);
        zebv_mem_free(c);
    }
    for (Cursor& cursor : info.built_in_cursor) {
        if (cursor != None)
            XFreeCursor(zeb_display, cursor);
        // Marks the slot as unmade, so a later zebki_cursor_find creates the cursor anew instead
        // of returning a freed one.
        cursor = None;
    }
}

zeb::XResourceId zebki_cursor_find(short id, zeb::XResourceId drawable)
{
    ZEB_REQUIRE(id >= 0 && id <= kLastBuiltInCursor, 0x0034C3C3, None);
    // A reference, so the assignments below fill the cache itself. A creation that yields None
    // leaves the slot unmade and is retried next time.
    Cursor& slot = cursors->built_in_cursor[static_cast<std::size_t>(id)];
    if (slot != None)
        return slot;
    if (id == kWaitCursor)
        slot = create_cursor(kWatch, &kWatchMask, drawable);
    else if (id == kHelpCursor)
        slot = create_cursor(kQuestion, &kQuestionMask, drawable);
    else
        slot = XCreateFontCursor(zeb_display, cursormap[static_cast<std::size_t>(id)]);
    return slot;
}

int zebki_cursor_install(zeb::XResourceId window, short id)
{
    ZEB_REQUIRE(id >= 0, 0x0034C3CD, 0);
    // Ids 0 to 10 come from the built-in slots, 11 and up from the application's list.
    const Cursor cursor =
        id <= kLastBuiltInCursor ? zebki_cursor_find(id, window) : application_cursor(id, window);
    // Without a cursor the window keeps the one it has; the flush still runs and its result is
    // returned.
    if (cursor != None)
        XDefineCursor(zeb_display, window, cursor);
    return XFlush(zeb_display);
}

}  // namespace zeb

extern "C" {

// Applies the cursor at once when the client widget has an X window. The id is recorded either
// way, so zebk_win_get_cursor answers the last id set here even if nothing was installed.
ZEB_API void zebk_win_set_cursor(WINDOW win, short id)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x0034C3D2);
    zeb::WindowRecord& w = *zeb::record(win);
    ZEB_REQUIRE(takes_cursor(w), 0x0034C3D7);
    const zeb::XResourceId window = zeb::widget_window(w.client_widget);
    if (window != 0)
        zeb::zebki_cursor_install(window, id);
    w.cursor = id;
}

ZEB_API short zebk_win_get_cursor(WINDOW win)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x0034C3DC, 0);
    const zeb::WindowRecord& w = *zeb::record(win);
    ZEB_REQUIRE(takes_cursor(w), 0x0034C3E1, 0);
    return w.cursor;
}

}  // extern "C"
