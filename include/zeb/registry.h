/* The object registry: every live window, dialog, control, pixmap and print window. */
#ifndef ZEB_REGISTRY_H
#define ZEB_REGISTRY_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Registers a new object; FALSE when memory failed, and the object is then not valid. */
ZEB_API BOOLEAN zebv_any_list_add(void* object);
/* Forgets an object whose destruction begins; an unknown object is ignored. */
ZEB_API void zebv_any_list_remove(void* object);
/* TRUE when the pointer is a registered object; FALSE for NULL and for any other pointer,
   which is never read. */
ZEB_API BOOLEAN zebv_vobj_is_valid(const void* object);

ZEB_END_DECLS

#endif
