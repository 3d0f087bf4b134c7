/* Menu bars and menus. */
#ifndef ZEB_MENU_H
#define ZEB_MENU_H

#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* Frees the item's key translation and accelerator text, nothing else; NULL is ignored. */
ZEB_API void zebk_res_free_menu_item(MENU_ITEM* item);

ZEB_END_DECLS

#endif
