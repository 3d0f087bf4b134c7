// Menu bar support: the table that finds an item by its tag, the font menus and what a
// chosen item does.
#pragma once

#include <cstdint>

#include <X11/Intrinsic.h>

#include "core/window/record.h"
#include "zeb/types.h"

namespace zeb {

// The record of a task or top-level window, which alone have menu bars; NULL, after a fatal
// message, for a window that is not valid or of another kind.
WindowRecord* zebki_menu_window(WINDOW win);

// The items of a menu bar and its pull-downs, sorted by tag; hung on the bar's userData.
struct MenuEntry {
    short tag;
    Widget widget;
};

struct MenuTable {
    std::uint32_t count;
    std::uint32_t capacity;
    MenuEntry* entries;
};

// The table of a menu bar, NULL while it has none.
MenuTable* zebki_menu_table(Widget menubar);
// The item widget with the tag (one of them, when several share it), or NULL.
Widget zebki_menu_table_find(const MenuTable& table, short tag);
// Collects every managed item of the bar and of its pull-downs, which learn the window they
// belong to, and hangs the sorted table on the bar. Items that find no room are left out
// after an error.
void zebki_menu_table_create(WINDOW win, Widget menubar);
// Frees the bar's table and clears its userData.
void zebki_menu_table_destroy(Widget menubar);
// The destroy callback of menu bars: frees their table.
void zebki_menu_destroy_cb(Widget menubar, XtPointer client_data, XtPointer call_data);

// Changes the font as the font menu item with the tag asks: a family, a size, plain, or
// bold or italic switched. False for a tag that names no change.
bool zebki_menu_apply_font_tag(FONT font, short tag);
// Sets the window's menu font from the checked items of the bar's font menus; a bar without
// font menus gives a menu font of size -2.
void zebki_menu_font_init(WINDOW win, Widget menubar);

// The window that owns a menu bar item; NULL, after a fatal message, when the item's menu
// does not name a live window.
WINDOW zebki_menu_item_window(Widget item);
// The activation callback of menu bar items, "zeb_do_menu" of UID files.
void zebki_menu_select_cb(Widget widget, XtPointer client_data, XtPointer call_data);
// The help callback of menu bar items: E_HELP for the item's tag, dispatched at once.
void zebki_menu_help_cb(Widget widget, XtPointer client_data, XtPointer call_data);

// What menu bars and pop-up menus share. The about tags show the about box.
bool zebki_menu_is_about_tag(short tag);
// Shows the font selection dialog on a copy of the window's menu font (a default font when
// it has none).
void zebki_menu_post_font_dialog(WINDOW win);
// Queues E_COMMAND with the tag and the Shift and Control state of the X event (NULL: none).
void zebki_menu_send_command(WINDOW win, short tag, const XEvent* event);

}  // namespace zeb
