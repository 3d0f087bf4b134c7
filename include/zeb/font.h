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
/* Font style bits. */
#define FONT_STYLE_PLAIN 0x0L
#define FONT_STYLE_BOLD 0x1L
#define FONT_STYLE_ITALIC 0x2L
#define FONT_STYLE_UNDERLINE 0x10L
#define FONT_STYLE_OUTLINE 0x20L
#define FONT_STYLE_SHADOW 0x40L
#define FONT_STYLE_INVERSE 0x80L
#define FONT_STYLE_BLINK 0x100L
#define FONT_STYLE_STRIKEOUT 0x200L

/* Whether the pointer is a live font; any pointer may be asked. */
ZEB_API BOOLEAN zebv_font_is_valid(FONT font);
/* Destroys a valid font with its native part; anything else is ignored. */
ZEB_API void zebv_font_destroy(FONT font);
/* The font's FONT_STYLE_ bits. */
ZEB_API long zebv_font_get_style(FONT font);
/* Maps the font to a native font for the window, unless it is mapped already. */
ZEB_API void zebv_font_map(FONT font, WINDOW win);

ZEB_END_DECLS

#endif
