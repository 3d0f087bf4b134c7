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

/* Figures and text
 *
 * Coordinates are the window's client coordinates. A RECT covers [left, right) by [top,
 * bottom); outlines run around the box from (left, top) to (right - 1, bottom - 1). Figures are
 * outlined with the pen unless it is PATTERN_HOLLOW and filled with the brush when it is solid
 * or hatched. Each applies to top-level, child, pixmap and print windows; a hidden window draws
 * nothing, and a print window hands the call to the printer. A window that is not live, or of
 * another kind, and a NULL argument are fatal internal assertions. */

/* A line from the pen position to the point, which becomes the pen position; a hollow pen
   draws nothing but moves the pen. The second form puts arrowheads at either end. */
ZEB_API void zebk_dwin_draw_line(WINDOW win, POINT to);
ZEB_API void zebk_dwin_draw_aline(WINDOW win, POINT to, BOOLEAN arrow_at_start,
                                  BOOLEAN arrow_at_end);
/* A rectangle; right and bottom both 0x7FFF reach to the edge of the client area. */
ZEB_API void zebk_dwin_draw_rect(WINDOW win, const RECT* rect);
/* A rectangle with corners of ovals of the width and height, each at most the rectangle's;
   corners below 2 pixels give a plain rectangle. */
ZEB_API void zebk_dwin_draw_roundrect(WINDOW win, const RECT* rect, int oval_width,
                                      int oval_height);
/* The oval inscribed in the rectangle. */
ZEB_API void zebk_dwin_draw_oval(WINDOW win, const RECT* rect);
/* A wedge, or the arc alone, of the oval in the rectangle, counter-clockwise from the ray
   toward the start point to the ray toward the stop point. */
ZEB_API void zebk_dwin_draw_pie(WINDOW win, const RECT* rect, int start_x, int start_y, int stop_x,
                                int stop_y);
ZEB_API void zebk_dwin_draw_arc(WINDOW win, const RECT* rect, int start_x, int start_y, int stop_x,
                                int stop_y);
/* An open path through the points, and a closed one, filled; the points are only read. */
ZEB_API void zebk_dwin_draw_polyline(WINDOW win, const POINT* points, int count);
ZEB_API void zebk_dwin_draw_polygon(WINDOW win, const POINT* points, int count);
/* Text with its baseline at y, in the window's font, fore and back colours and draw mode;
   count is in characters (bytes in single-byte mode), -1 for the whole text. zebk_text_draw
   takes top-level, child and pixmap windows only. */
ZEB_API void zebk_dwin_draw_text(WINDOW win, int x, int y, const char* text, long count);
ZEB_API void zebk_text_draw(WINDOW win, int x, int y, const char* text, long count);
/* The width in pixels of the text in the window's font. */
ZEB_API int zebk_dwin_get_text_width(WINDOW win, const char* text, long count);

/* Icons, images, pixmap windows and pictures, drawn by their own modules. */
ZEB_API void zebk_dwin_draw_icon(WINDOW win, int x, int y, int icon_id);
ZEB_API void zebk_dwin_draw_image(WINDOW win, IMAGE image, const RECT* destination,
                                  const RECT* source);
/* Copies the source part of the pixmap window scaled into the destination rectangle. */
ZEB_API void zebk_dwin_draw_pmap(WINDOW win, WINDOW pixmap, const RECT* destination,
                                 const RECT* source);
/* Records the window's drawing into a picture of the rectangle until it is closed; FALSE when
   the picture cannot be made. zebk_dwin_close_pict answers the picture, which the caller
   destroys. */
ZEB_API BOOLEAN zebk_dwin_open_pict(WINDOW win, const RECT* rect);
ZEB_API PICTURE zebk_dwin_close_pict(WINDOW win);
ZEB_API void zebk_dwin_draw_pict(WINDOW win, PICTURE picture, const RECT* destination);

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

/* The current screen's X graphics contexts (GC): every primitive and text draws through the
   first, area copies (scrolling, pictures, pixmaps) through the second. NULL until the
   screen's first drawing call; owned by the toolkit. */
extern ZEB_API struct _XGC* zeb_draw_gc;
extern ZEB_API struct _XGC* zeb_copy_gc;

ZEB_END_DECLS

#endif
