/* Logical fonts. */
#ifndef ZEB_FONT_H
#define ZEB_FONT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Copy flags of zebv_font_copy; -1 copies everything. */
#define FONT_COPY_ALL (-1L)

/* A new font (family "system", size 12, plain), owned by the caller; NULL when memory fails. */
ZEB_API FONT zebv_font_create(void);
/* Destroys a font; an invalid pointer is ignored. */
ZEB_API void zebv_font_destroy(FONT font);
/* Copies the attributes named by the flags from source to destination. */
ZEB_API void zebv_font_copy(FONT destination, FONT source, long flags);
/* Maps the font for the window's display; NULL fonts are ignored. */
ZEB_API void zebv_font_map(FONT font, WINDOW win);

ZEB_END_DECLS

#endif
