/* Access to the application's resources. */
#ifndef ZEB_RES_H
#define ZEB_RES_H

#include "zeb/types.h"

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

ZEB_END_DECLS

#endif
