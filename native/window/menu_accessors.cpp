// A window's menu bar widget and menu font.
#include "native/window/helpers.h"
#include "zeb/font.h"

namespace {

// Every attribute a font has: family, size, style, descriptor, application data, window.
constexpr long kAllAttributes = 63;

}  // namespace

namespace zeb {

WidgetRef zebx_win_get_menu(WINDOW win)
{
    // The kind is not checked here, unlike in zebk_win_has_menu, so the caller must pass a task or
    // top-level window.
    return zebxi_any_is_valid(win) ? record(win)->part.window.menubar : nullptr;
}

void zebx_win_set_menu(WINDOW win, WidgetRef menubar)
{
    if (zebxi_any_is_valid(win))
        record(win)->part.window.menubar = menubar;
}

FONT zebx_win_get_menu_font(WINDOW win, BOOLEAN copy)
{
    if (!zebxi_any_is_valid(win))
        return nullptr;
    FONT own = record(win)->menu_or_child_font;
    // Without copy the caller gets the window's own font and must not destroy it. It lasts until
    // the window's font is set to NULL.
    if (copy == FALSE || own == nullptr)
        return own;
    FONT duplicate = zebv_font_create();
    if (duplicate != nullptr)
        zebv_font_copy(duplicate, own, kAllAttributes);
    return duplicate;
}

void zebx_win_set_menu_font(WINDOW win, FONT font)
{
    if (!zebxi_any_is_valid(win))
        return;
    WindowRecord& w = *record(win);
    if (font == nullptr) {
        zebv_font_destroy(w.menu_or_child_font);
        // Cleared so that the next call makes a new font instead of copying into the destroyed
        // one.
        w.menu_or_child_font = nullptr;
        return;
    }
    // An existing font is reused, so a pointer handed out earlier without copy shows the new
    // font's attributes.
    if (w.menu_or_child_font == nullptr)
        w.menu_or_child_font = zebv_font_create();
    if (w.menu_or_child_font != nullptr)
        zebv_font_copy(w.menu_or_child_font, font, FONT_COPY_ALL);
}

}  // namespace zeb
