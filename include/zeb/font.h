/* Logical fonts and the font cache. */
#ifndef ZEB_FONT_H
#define ZEB_FONT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Drops the native descriptor of every cached font and empties the cache. */
ZEB_API void zebv_font_clear_cache(void);

ZEB_END_DECLS

#endif
