/* Access to the application's resources. */
#ifndef ZEB_RES_H
#define ZEB_RES_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Looks up the string resource id for a text that has a default of its own: copies its whole
   characters that fit into size bytes, as zebv_str_copy_n_size does, and returns what that
   returns. Reports nothing; -1 when there is no such string or the resources are not open. */
ZEB_API long zebvi_res_find_str(long id, char* buffer, long size);

ZEB_END_DECLS

#endif
