/* The notebook model: pages, tabs and the face windows that show them. */
#ifndef ZEB_NOTEBK_H
#define ZEB_NOTEBK_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Forgets a face window that is being destroyed: the page that showed it has no face. */
ZEB_API void zebv_notebk_face_is_destroyed(WINDOW face);

ZEB_END_DECLS

#endif
