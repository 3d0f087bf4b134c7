/* Drawing in windows: the drawing tools, font and pen position of a window. */
#ifndef ZEB_DWIN_H
#define ZEB_DWIN_H

#include "zeb/event.h"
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

/* Figures and text */

/* Draws the rectangle with the window's pen and fills it with its brush; right and bottom
   both 0x7FFF reach the client area's edges. */
ZEB_API void zebk_dwin_draw_rect(WINDOW win, const RECT* rect);

/* Exposure and clip
 *
 * An exposed client area is repainted through one E_UPDATE, whose rectangle bounds what may be
 * painted: for its length, drawing is clipped to the exposed area as well as to the window's
 * clip. Each call checks its window: one that is not live, or not of the kinds named, is a
 * fatal internal assertion. */

/* Has the rectangle (NULL: the client area) of a top-level or child window repainted through
   E_UPDATE; nothing for a pixmap window. When the request cannot be sent, the error
   0x00720000 is reported on the window. */
ZEB_API void zebk_dwin_invalidate_rect(WINDOW win, const RECT* rect);
/* Repaints at once, in one E_UPDATE, whatever exposures of a top-level or child window are
   queued. */
ZEB_API void zebk_dwin_update(WINDOW win);
/* Moves the pixels of the rectangle, cut to the client area, by dh to the right and dv down,
   and repaints at once the band that they leave. Nothing for print, pixmap and hidden
   windows. A NULL rectangle is a fatal internal assertion. */
ZEB_API void zebk_dwin_scroll_rect(WINDOW win, const RECT* rect, int dh, int dv);
/* Whether drawing in the rectangle would show: TRUE outside an E_UPDATE, for a print window
   and while drawing goes into a pixmap or picture; FALSE for a hidden window; otherwise
   whether the rectangle meets the area being repainted. */
ZEB_API BOOLEAN zebk_dwin_is_update_needed(WINDOW win, const RECT* rect);
/* Clips all drawing of a top-level, child, print or pixmap window to the rectangle; NULL
   lifts the clip. */
ZEB_API void zebk_dwin_set_clip(WINDOW win, const RECT* rect);
/* Stores the bounding box of the window's clip in the caller's record and returns it; a NULL
   record is a fatal internal assertion. */
ZEB_API RECT* zebk_dwin_get_clip(WINDOW win, RECT* rect);

/* Drawing-window helpers */

/* Standard pen n, by (n - 1) mod 4: 1 solid black, 2 hollow, 3 rubber band, 4 (and 0) solid
   white; all of width 0 and solid style. */
ZEB_API void zebv_dwin_set_std_cpen(WINDOW win, int n);
/* Standard brush n, by its lowest bit: 0 solid black, 1 solid white. */
ZEB_API void zebv_dwin_set_std_cbrush(WINDOW win, int n);
/* Fills the client area with the colour; the window's tools are as before afterwards. */
ZEB_API void zebv_dwin_clear(WINDOW win, COLOR color);
/* The shade that stands for the colour on a one-bit screen: COLOR_BLACK, COLOR_DKGRAY,
   COLOR_GRAY, COLOR_LTGRAY or COLOR_WHITE. */
ZEB_API COLOR zebv_dwin_mono_gray_color(WINDOW win, COLOR color);

/* The attributes of the window's drawing font, as the font functions of the same names
   answer them; the descriptor is the font's own, not a copy. */
ZEB_API const char* zebv_dwin_get_font_family(WINDOW win);
ZEB_API long zebv_dwin_get_font_size(WINDOW win);
ZEB_API long zebv_dwin_get_font_style(WINDOW win);
ZEB_API void* zebv_dwin_get_font_app_data(WINDOW win);
ZEB_API char* zebv_dwin_get_font_native_desc(WINDOW win);
/* What the window's drawing font was mapped to, mapping it for the window first when it is
   not mapped. The family is a lasting string. */
ZEB_API const char* zebv_dwin_get_font_family_mapped(WINDOW win);
ZEB_API long zebv_dwin_get_font_size_mapped(WINDOW win);
ZEB_API long zebv_dwin_get_font_style_mapped(WINDOW win);
/* Change one attribute of the window's drawing font. */
ZEB_API void zebv_dwin_set_font_family(WINDOW win, const char* family);
ZEB_API void zebv_dwin_set_font_size(WINDOW win, long size);
ZEB_API void zebv_dwin_set_font_style(WINDOW win, long style);
ZEB_API void zebv_dwin_set_font_app_data(WINDOW win, void* data);
ZEB_API void zebv_dwin_set_font_native_desc(WINDOW win, const char* desc);
/* Makes the window draw with the font (zebk_dwin_set_font), unless its drawing font already
   is that font, mapped: then the mapping stays. */
ZEB_API void zebv_dwin_set_font(WINDOW win, FONT font);

/* The font of an E_FONT event, owned by the event. */
ZEB_API FONT zebv_event_get_font(const EVENT* event);
/* Copies every attribute of the font into the event's font. */
ZEB_API void zebv_event_set_font(EVENT* event, FONT font);
/* Whether an E_CHAR event carries a virtual key rather than a character. */
ZEB_API BOOLEAN zebv_event_is_virtual_key(const EVENT* event);

ZEB_END_DECLS

#endif
