/* Access to the application's resources. */
#ifndef ZEB_RES_H
#define ZEB_RES_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Looks up the string resource id for a text that has a default of its own: copies its whole
   characters that fit into size bytes, as zebv_str_copy_n_size does, and returns what that
   returns. Reports nothing; -1 when there is no such string or the resources are not open. */
ZEB_API long zebvi_res_find_str(long id, char* buffer, long size);

/* Copies the string "ZEB_STR_n" of the UID file into the buffer, its whole characters that fit
   into size bytes, and returns the buffer; NULL after error 0x01530003 when the file has no
   such string. */
ZEB_API char* zebk_res_get_str(int id, char* buffer, int size);

ZEB_END_DECLS

#endif
