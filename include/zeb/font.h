/* Logical fonts and the font cache. */
#ifndef ZEB_FONT_H
#define ZEB_FONT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Drops the native descriptor of every cached font and empties the cache. */
ZEB_API void zebv_font_clear_cache(void);
/* Finds the cached font with the font's native descriptor and makes it the most recent; TRUE
   and the cached font in found (which stays the cache's), or FALSE and NULL. */
ZEB_API BOOLEAN zebv_font_cache_find(FONT font, FONT* found);
/* The window-system font of a cached font: an XFontStruct, or an XFontSet in multibyte mode;
   owned by the cache. */
ZEB_API void* zebk_font_get_native(FONT font);

ZEB_END_DECLS

#endif
