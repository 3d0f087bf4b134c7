/* The id map: a small 16-bit id for every name it is shown, and back. Ids are never reused;
   id 0 is never valid. The names live as long as the process. */
#ifndef ZEB_IDMAP_H
#define ZEB_IDMAP_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The name's id, given on first sight. 0 for a NULL name (error 0x01250001); 0 after the fatal
   message 0x00510000 when memory fails or every id has been given. */
ZEB_API unsigned short zebv_idmap_id(const char* name);
/* The name of the id, owned by the map; NULL for 0 or an id without a name. */
ZEB_API const char* zebv_idmap_name(unsigned short id);
/* Binds a name to a chosen id. An id bound to another name is fatal (0x00630000) and changes
   nothing; the same name again only writes a warning to the debug file. A name already bound to
   another id is bound here too, and reported with the same fatal message. Memory failures are
   fatal (0x00510000); id 0 and a NULL name are refused with error 0x01250001. */
ZEB_API void zebv_idmap_add(unsigned short id, const char* name);

ZEB_END_DECLS

#endif
