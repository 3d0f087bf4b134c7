/* Drawing in windows: the drawing tools, font and pen position of a window. */
#ifndef ZEB_DWIN_H
#define ZEB_DWIN_H

#include "zeb/tools.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Drawing tools
 *
 * Each applies to top-level, child and pixmap windows, and hands the call to the printer for a
 * print window. A window that is not a live window is a fatal internal assertion, and so is
 * a NULL record. */

/* Sets the whole pen (width, pattern, style, colour). */
ZEB_API void zebk_dwin_set_cpen(WINDOW win, const CPEN* pen);
/* Sets the brush (pattern, colour). */
ZEB_API void zebk_dwin_set_cbrush(WINDOW win, const CBRUSH* brush);
/* Sets the DRAW_MODE_; a value outside DRAW_MODE_COPY to DRAW_MODE_OR_2 draws as
   DRAW_MODE_COPY. */
ZEB_API void zebk_dwin_set_draw_mode(WINDOW win, int mode);
/* Set the colours of text; only the RGB bits are kept (0xRRGGBB). */
ZEB_API void zebk_dwin_set_fore_color(WINDOW win, COLOR color);
ZEB_API void zebk_dwin_set_back_color(WINDOW win, COLOR color);
/* Sets all tools at once, as they are. */
ZEB_API void zebk_dwin_set_draw_ctools(WINDOW win, const CTOOLS* tools);
/* Copies the window's tools into the caller's record and returns it. */
ZEB_API CTOOLS* zebk_dwin_get_draw_ctools(WINDOW win, CTOOLS* tools);
/* Makes the window's drawing font look like the given one: every attribute is copied but the
   window the font is used for. A font that is not live is a fatal internal assertion. */
ZEB_API void zebk_dwin_set_font(WINDOW win, FONT font);
/* The window's drawing font: the window's own (copy FALSE), or a new full copy that the
   caller destroys with zebv_font_destroy (copy TRUE; NULL when memory fails). NULL for a
   window that does not draw. */
ZEB_API FONT zebk_dwin_get_font(WINDOW win, BOOLEAN copy);
/* Moves the pen of a pixmap or visible window; a hidden window's pen stays. */
ZEB_API void zebk_dwin_draw_set_pos(WINDOW win, POINT pos);

/* Drawing-window helpers */

/* The shade that stands for the colour on a one-bit screen: COLOR_BLACK, COLOR_DKGRAY,
   COLOR_GRAY, COLOR_LTGRAY or COLOR_WHITE. */
ZEB_API COLOR zebv_dwin_mono_gray_color(WINDOW win, COLOR color);

/* Has the rectangle (NULL: the client area) of a top-level, child or pixmap window repainted
   through E_UPDATE. */
ZEB_API void zebk_dwin_invalidate_rect(WINDOW win, const RECT* rect);

ZEB_END_DECLS

#endif
