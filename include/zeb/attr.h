/* System attributes: the numbered, application-wide settings and hooks. */
#ifndef ZEB_ATTR_H
#define ZEB_ATTR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Attribute ids. */
#define ATTR_TASK_WINDOW 301     /* WINDOW: the task window */
#define ATTR_MEM_FULL_HOOK 701   /* BOOLEAN hook(unsigned long size): nonzero retries once */
#define ATTR_NO_UPDATE_STATE 704 /* 16-bit: nonzero lets messages through during E_UPDATE */
#define ATTR_FONT_MAPPER 800     /* the function that maps logical fonts to native ones */

/* Reads an attribute, on NULL for application-wide rows and on a window for per-window rows. */
ZEB_API long zebk_vobj_get_attr(WINDOW win, long id);
/* Writes an attribute; the result carries no meaning for callers. */
ZEB_API long zebk_vobj_set_attr(WINDOW win, long id, long value);

ZEB_END_DECLS

#endif
