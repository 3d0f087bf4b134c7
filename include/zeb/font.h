/* Logical fonts and the font cache. */
#ifndef ZEB_FONT_H
#define ZEB_FONT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Drops the native descriptor of every cached font and empties the cache. */
ZEB_API void zebv_font_clear_cache(void);

/* Logical font objects */

/* A new font: family "system", style 0, size 12, no descriptor, no window, unmapped. NULL when
   memory fails. Destroyed with zebv_font_destroy. */
ZEB_API FONT zebv_font_create(void);
/* Destroys a valid font with its native part; anything else is ignored and gives 0. */
ZEB_API BOOLEAN zebv_font_destroy(FONT font);
/* Whether the font is a live font object. */
ZEB_API BOOLEAN zebv_font_is_valid(FONT font);
/* The family name, owned by the toolkit; NULL when the font has none. */
ZEB_API const char* zebv_font_get_family(FONT font);
/* The point size and the FONT_STYLE_ bits. */
ZEB_API long zebv_font_get_size(FONT font);
ZEB_API long zebv_font_get_style(FONT font);
/* The native descriptor, NULL without one: with copy FALSE the toolkit's text, with copy TRUE
   a new copy freed with zebv_mem_free. */
ZEB_API char* zebv_font_get_native_desc(FONT font, BOOLEAN copy);
/* Setters; each change unmaps the font, and all but the descriptor's drop the descriptor. */
ZEB_API void zebv_font_set_family(FONT font, const char* family);
ZEB_API void zebv_font_set_size(FONT font, long size);
ZEB_API void zebv_font_set_style(FONT font, long style);
/* Sets the native descriptor; NULL for none. */
ZEB_API void zebv_font_set_native_desc(FONT font, const char* descriptor);

ZEB_END_DECLS

#endif
