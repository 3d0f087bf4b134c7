/* Logical fonts and the font cache. */
#ifndef ZEB_FONT_H
#define ZEB_FONT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Drops the native descriptor of every cached font and empties the cache. */
ZEB_API void zebv_font_clear_cache(void);

/* A new font: family "system", style 0, size 12, no window; NULL when memory fails. The caller
   destroys it. */
ZEB_API FONT zebv_font_create(void);
/* Attaches the font to a window, or to none with NULL. */
ZEB_API void zebv_font_set_win(FONT font, WINDOW win);

ZEB_END_DECLS

#endif
