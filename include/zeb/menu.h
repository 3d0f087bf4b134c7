/* Menu bars and menus. */
#ifndef ZEB_MENU_H
#define ZEB_MENU_H

#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* Frees the item's key translation and accelerator text, nothing else; NULL is ignored. */
ZEB_API void zebk_res_free_menu_item(MENU_ITEM* item);

/* Menu bars
 *
 * Every item of a menu bar carries a tag: 1 to 31999 belong to the application, the tags from
 * MENU_TAG_RESERVED up to the toolkit. Choosing an item queues E_COMMAND with its tag to the
 * window, except for the reserved tags below. The operations take a task or top-level window;
 * any other window, or one that is not valid, is a fatal message. */

/* The reserved tags that the toolkit gives a meaning. */
typedef enum MENU_TAG {
    MENU_TAG_RESERVED = 32000,
    MENU_TAG_ABOUT = 32025, /* shows the about box */
    /* The font menus. The first item's presence marks a bar that has them; items from it up
       to 32449 send E_FONT with the window's menu font changed by the item. */
    MENU_TAG_FONT_MENU = 32065,
    MENU_TAG_FONT_HELVETICA = 32066,
    MENU_TAG_FONT_TIMES = 32067,
    MENU_TAG_FONT_SYSTEM = 32068,
    MENU_TAG_FONT_COURIER = 32069,
    MENU_TAG_FONT_DIALOG = 32070, /* opens the font selection dialog */
    MENU_TAG_STYLE_MENU = 32365,  /* enabled while the family is one of the four */
    MENU_TAG_STYLE_PLAIN = 32366,
    MENU_TAG_STYLE_BOLD = 32367,
    MENU_TAG_STYLE_ITALIC = 32368,
    MENU_TAG_SIZE_8 = 32370,
    MENU_TAG_SIZE_10 = 32371,
    MENU_TAG_SIZE_12 = 32372,
    MENU_TAG_SIZE_14 = 32373,
    MENU_TAG_SIZE_18 = 32374,
    MENU_TAG_SIZE_24 = 32375,
    MENU_TAG_FONT_LAST = 32449,
    /* The help menu: its cascade sits at the right end of the bar. */
    MENU_TAG_HELP_MENU = 32450,
    MENU_TAG_HELP_ABOUT = 32459, /* shows the about box */
    /* For zebk_menu_set_item_enabled: MENU_TAG_FONT_MENU and MENU_TAG_STYLE_MENU together. */
    MENU_TAG_FONT_MENUS = 32766
} MENU_TAG;

/* Sets the check mark of an application item (tag 1 to 31999; others are fatal). An item
   that is not on the bar is fatal. */
ZEB_API void zebk_menu_set_item_checked(WINDOW win, short tag, BOOLEAN checked);
/* Enables or disables an item; MENU_TAG_FONT_MENUS stands for both font menu items. A tag
   below 1 is fatal, an application tag that is not on the bar too; an absent reserved tag is
   ignored. */
ZEB_API void zebk_menu_set_item_enabled(WINDOW win, short tag, BOOLEAN enabled);
/* Gives an item a new label; a "~" in the title marks its mnemonic. A title without one
   leaves the mnemonic as it was. Tags as for zebk_menu_set_item_enabled. */
ZEB_API void zebk_menu_set_item_title(WINDOW win, short tag, const char* title);
/* Replaces the contents of the window's menu bar by the tree, reusing the items that stay.
   The tree remains the caller's. A window without a menu bar, or a NULL tree, is fatal. */
ZEB_API void zebk_menu_set_tree(WINDOW win, MENU_ITEM* tree);
/* The window's menu bar read back as a new tree, freed with zebv_res_free_menu_tree; NULL
   when the window has none or the bar holds something that is not a menu item. */
ZEB_API MENU_ITEM* zebk_menu_get_tree(WINDOW win);
/* The font that the window's font menus show: with copy FALSE the window's own, with copy
   TRUE a new font that the caller destroys. NULL when the window has none. */
ZEB_API FONT zebk_menu_get_font_sel(WINDOW win, BOOLEAN copy);
/* Shows the font in the font menus (checks and enabled items) and keeps a copy of it as the
   window's menu font; NULL clears both. Fatal for a window without a menu bar, or whose bar
   has no font menus. */
ZEB_API void zebk_menu_set_font_sel(WINDOW win, FONT font);
/* Menu bars are always up to date; does nothing. */
ZEB_API void zebk_menu_update(WINDOW win);

/* Pop-up menus */

/* Alignments of zebk_menu_popup: where the menu lies against the point. */
#define MENU_POPUP_CENTER 0  /* centred below the point */
#define MENU_POPUP_LEFT 1    /* its left edge at the point */
#define MENU_POPUP_RIGHT 2   /* its right edge at the point */
#define MENU_POPUP_ON_ITEM 3 /* centred, the item with the tag at the point */

/* Pops up a context menu built from the tree at the point (client coordinates of the window).
   The menu is used once: it is destroyed when it pops down. Choosing an item queues E_COMMAND
   to the window; font menu tags do nothing, and the about and font dialog tags show their
   dialogs. TRUE when the menu is shown; FALSE, after a line on standard output, when it
   cannot be made. The tree remains the caller's. */
ZEB_API BOOLEAN zebk_menu_popup(MENU_ITEM* tree, WINDOW win, POINT point, int alignment, short tag);

ZEB_END_DECLS

#endif
