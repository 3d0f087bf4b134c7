/* Access to the application's resources. */
#ifndef ZEB_RES_H
#define ZEB_RES_H

#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* Looks up the string resource id for a text that has a default of its own: copies its whole
   characters that fit into size bytes, as zebv_str_copy_n_size does, and returns what that
   returns. Reports nothing; -1 when there is no such string or the resources are not open. */
ZEB_API long zebvi_res_find_str(long id, char* buffer, long size);

/* Opens the portable resource data of the UID file; the name is not used. FALSE when it
   cannot be read. */
ZEB_API BOOLEAN zebv_res_open(const char* name);
/* Makes the table of UID files hold the primary file alone (NULL: none); FALSE when memory
   fails. */
ZEB_API BOOLEAN zebk_res_init(const char* name);
/* The definition array of a window resource, its text edit fonts resolved; freed with
   zebv_res_free_win_def. NULL when the resource cannot be read. */
ZEB_API win_def* zebv_res_get_win_def(long id);
/* Frees a definition array with everything its entries own. */
ZEB_API void zebv_res_free_win_def(win_def* entries);

/* Frees a menu tree with its texts and submenus; NULL is ignored. */
ZEB_API void zebv_res_free_menu_tree(MENU_ITEM* tree);

ZEB_END_DECLS

#endif
