/* The portable image object and the image file readers and writer. */
#ifndef ZEB_IMAGE_H
#define ZEB_IMAGE_H

#include <stdio.h>

#include "zeb/iostr.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Pixel formats. An indexed pixel is one byte, an index into a table of 256 colours; a direct
   pixel is one COLOR word; a mono pixel is one bit, set for white, most significant bit first. */
#define IMAGE_FORMAT_INDEXED 1
#define IMAGE_FORMAT_DIRECT 2
#define IMAGE_FORMAT_MONO 3

/* A new image of the format and size, its pixels all 0 and its table black and white (2
   colours; direct images have no table). The caller owns it. NULL for a negative size, rows of
   more than 32767 bytes or exhausted memory; a bad format is a fatal "Invalid image format". */
ZEB_API IMAGE zebv_image_create(int format, short width, short height);
/* Frees the image; NULL is ignored. */
ZEB_API void zebv_image_destroy(IMAGE image);
/* A new image of the same format and size holding the same pixels and colours; NULL when it
   cannot be created. */
ZEB_API IMAGE zebv_image_duplicate(IMAGE image);
/* TRUE for an image that the toolkit made and has not freed. */
ZEB_API BOOLEAN zebv_image_is_valid(IMAGE image);
/* TRUE when (x, y) lies inside the image. */
ZEB_API BOOLEAN zebv_image_is_valid_pos(IMAGE image, short x, short y);
/* The image's IMAGE_FORMAT_ value. */
ZEB_API int zebv_image_get_format(IMAGE image);
/* The image's size; either pointer may be NULL. */
ZEB_API void zebv_image_get_dimensions(IMAGE image, short* width, short* height);
/* The resolution that the application stored, 0 at creation; either pointer may be NULL. */
ZEB_API void zebv_image_get_resolution(IMAGE image, long* horizontal, long* vertical);
/* Stores a resolution; the toolkit only keeps it. */
ZEB_API void zebv_image_set_resolution(IMAGE image, long horizontal, long vertical);
/* The colours of the table in use: indexed 0 to 256, mono always 2, direct 0. */
ZEB_API int zebv_image_get_ncolors(IMAGE image);
/* Sets the colours in use of an indexed image (limited to 0 to 256); mono and direct images
   keep theirs. */
ZEB_API void zebv_image_set_ncolors(IMAGE image, int count);
/* A table entry: indexed 0 to 255, mono 0 and 1; 0 for any other index and for direct images. */
ZEB_API COLOR zebv_image_get_clut(IMAGE image, int index);
/* Stores a table entry; an index outside the table is ignored. */
ZEB_API void zebv_image_set_clut(IMAGE image, int index, COLOR color);
/* The address of a row of pixels, row 0 at the top; the row must lie inside the image. */
ZEB_API unsigned char* zebv_image_get_scanline(IMAGE image, short row);
/* The colour of a pixel inside the image. Mono pixels read COLOR_WHITE or COLOR_BLACK,
   whatever the table holds. */
ZEB_API COLOR zebv_image_get_pixel(IMAGE image, short x, short y);
/* Sets a pixel inside the image: indexed images take the nearest colour in use, mono images
   white when red + green + blue exceed 384. */
ZEB_API void zebv_image_set_pixel(IMAGE image, short x, short y, COLOR color);
/* Fills the rectangle, clipped to the image, with the colour as zebv_image_set_pixel would. */
ZEB_API void zebv_image_fill_rect(IMAGE image, COLOR color, const RECT* rect);
/* Copies the source rectangle onto the destination rectangle, scaling to fit, mirroring along
   an axis on which the two run in opposite directions, and clipping to both images. An
   indexed or mono source also gives the destination its colour table. */
ZEB_API void zebv_image_transfer(IMAGE destination, IMAGE source, const RECT* destination_rect,
                                 const RECT* source_rect);

/* Fills the destination rectangle of the image from the source rectangle of the pixmap
   window, scaling to fit and mirroring along an axis on which the two run in opposite
   directions. An invalid pixmap window or image is a fatal internal assertion. */
ZEB_API void zebk_image_get_from_pmap(IMAGE image, WINDOW pixmap, const RECT* destination,
                                      const RECT* source);

/* Reads an image file of a type found from its contents (BMP, XPM or XBM). A new image, or
   NULL after "Failed to find file" or "Failed to create". */
ZEB_API IMAGE zebv_image_read(const char* path);

/* The readers of each type, from a path, an open file or a stream. The path and file forms
   report "Failed to find file" or "Failed to allocate memory"; a file is read from where it
   stands and left open. A new image, or NULL. */
ZEB_API IMAGE zebv_image_read_bmp_from_fn(const char* path);
ZEB_API IMAGE zebv_image_read_bmp_from_fp(FILE* file);
/* Reads an uncompressed BMP of 1, 4, 8 or 24 bits; NULL without a message. */
ZEB_API IMAGE zebv_image_read_bmp(iostr* stream);
ZEB_API IMAGE zebv_image_read_xbm_from_fn(const char* path);
ZEB_API IMAGE zebv_image_read_xbm_from_fp(FILE* file);
/* Reads an X bitmap into an indexed image of black and white. NULL for a malformed file,
   without a message; a missing closing brace only warns. */
ZEB_API IMAGE zebv_image_read_xbm(iostr* stream);
ZEB_API IMAGE zebv_image_read_xpm_from_fn(const char* path);
ZEB_API IMAGE zebv_image_read_xpm_from_fp(FILE* file);
/* Reads an X pixmap into an indexed image, its colours chosen for the display's class. NULL
   after a message that names the section that could not be parsed. */
ZEB_API IMAGE zebv_image_read_xpm(iostr* stream);
/* Macintosh pictures are not supported: the readers give NULL. */
ZEB_API IMAGE zebv_image_read_macpict_from_fn(const char* path);
ZEB_API IMAGE zebv_image_read_macpict_from_fp(FILE* file);
ZEB_API IMAGE zebv_image_read_macpict(iostr* stream);

/* Writes the image as an uncompressed BMP of 1 (mono, always black and white), 8 (indexed) or
   24 bits (direct). TRUE when all of it was written. */
ZEB_API BOOLEAN zebv_image_write_winbmp(IMAGE image, iostr* stream);
/* Writes nothing and gives FALSE: Macintosh pictures are not supported. */
ZEB_API BOOLEAN zebv_image_write_macpict(IMAGE image, iostr* stream);

ZEB_END_DECLS

#endif
