/* Palettes: reference-counted lists of up to 256 colours that windows map onto the display,
   and the fixed colour sets. */
#ifndef ZEB_PALETTE_H
#define ZEB_PALETTE_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The largest number of colours a palette holds. */
#define PALETTE_MAX_COLORS 256

/* A new palette of the type (0 to 5, see zebk_palet_create), filled with the colours the type
   and the screen give; NULL after "Failed to allocate" or when the screen refuses the type
   (both reported). Freed with zebv_palet_destroy. */
ZEB_API PALETTE zebv_palet_create(int type);
/* TRUE for a live palette. */
ZEB_API BOOLEAN zebv_palet_is_valid(PALETTE palette);
/* Destroys the palette, or marks it to be destroyed when the last window releases it; a
   permanent palette (the default one) stays. */
ZEB_API void zebv_palet_destroy(PALETTE palette);
/* TRUE adds a reference of a window to the palette; FALSE removes one and frees a palette
   destroyed meanwhile when none remains. */
ZEB_API void zebv_palet_set_referenced(PALETTE palette, BOOLEAN referenced);
/* Maps the palette onto the window: the window's present palette loses its reference and this
   one gains one. The caller then records the palette as the window's. */
ZEB_API void zebv_palet_map_win(PALETTE palette, WINDOW win);
/* The default palette of the current screen, created on first use with the type of attribute
   ATTR_DEFAULT_PALETTE_TYPE and owned by the toolkit; NULL without a display, and when it
   cannot be created (reported). */
ZEB_API PALETTE zebv_palet_default(void);
/* The address of the slot that holds the current screen's default palette. */
ZEB_API PALETTE* zebv_get_default_palette_ptr(void);

/* The palette's type, capacity (colours it may hold), count of colours and tolerance (the
   distance within which an added colour counts as present; 5 at creation). 0 for anything
   but a live palette. */
ZEB_API int zebv_palet_get_type(PALETTE palette);
ZEB_API short zebv_palet_get_size(PALETTE palette);
ZEB_API short zebv_palet_get_ncolors(PALETTE palette);
ZEB_API short zebv_palet_get_tolerance(PALETTE palette);
ZEB_API void zebv_palet_set_tolerance(PALETTE palette, short tolerance);

/* Copies the first min(n, count) colours (0xRRGGBB) into the buffer; returns that number. */
ZEB_API int zebv_palet_get_colors(PALETTE palette, COLOR* colors, int n);
/* The index of the first colour equal to the colour, else of the first nearest one, with its
   distance (the largest difference of the 8-bit channels) in *distance when it is not NULL;
   -1 for an empty palette, *distance then untouched. */
ZEB_API int zebv_palet_find_rgb_pos(PALETTE palette, COLOR color, int* distance);
/* Appends the colours that are farther than the tolerance from every colour present, while
   there is room; returns how many were added. */
ZEB_API int zebv_palet_add_colors(PALETTE palette, const COLOR* colors, int n);
/* Adds the colours of an image: those of its colour table, or the 256-colour set for a direct
   colour image. Returns how many were added. */
ZEB_API int zebv_palet_add_colors_from_image(PALETTE palette, IMAGE image);
/* Copies n colours of a fixed set into the buffer: for n up to 16 the first n of the 16-colour
   set, otherwise the first min(n, 256) of the 256-colour set; returns the number copied. */
ZEB_API int zebv_palet_get_cube_colors(COLOR* colors, int n);

/* The native side of a palette, for the portable layer. */

/* Makes the palette's part for the window-creation screen, sets its capacity and fills its
   colours by type: 0 none, 1 the screen's colours (on a colormap of shared cells, those that
   other clients hold and part of the 256-colour set), 2 and 5 the screen's colours, 3 the
   16-colour set, 4 the 256-colour set. FALSE when nothing was made or the type gives no
   colours. */
ZEB_API BOOLEAN zebk_palet_create(PALETTE palette);
/* Releases the colour cells the palette holds and its native part. */
ZEB_API void zebk_palet_destroy(PALETTE palette);
/* Makes the window-creation screen current, whose default palette the slot holds; FALSE when
   there is no display, and so no screen to make a palette for. */
ZEB_API BOOLEAN zebk_palet_default(void);
/* Checks that the palette belongs to the window's screen; another screen is fatal. */
ZEB_API void zebk_palet_map_win(PALETTE palette, WINDOW win);
/* Told of colours added at index first; nothing to do, cells are taken as colours are used. */
ZEB_API void zebk_palet_add_colors(PALETTE palette, int first, int count);

ZEB_END_DECLS

#endif
