/* Resources of the application's resource data. */
#ifndef ZEB_RES_H
#define ZEB_RES_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* A new font from the font resource, owned by the caller; NULL when there is none. */
ZEB_API FONT zebv_res_get_font(long id);

ZEB_END_DECLS

#endif
