/* The portable image object and the image file readers. */
#ifndef ZEB_IMAGE_H
#define ZEB_IMAGE_H

#include "zeb/iostr.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The pixel formats of an image: one byte per pixel indexing the colour table, one COLOR word
   per pixel, one bit per pixel (set is white). */
#define IMAGE_FORMAT_INDEXED 1
#define IMAGE_FORMAT_DIRECT 2
#define IMAGE_FORMAT_MONO 3

/* Reads an image file of a type found from its contents (BMP, XPM or XBM). A new image, or
   NULL after "Failed to find file" or "Failed to create". */
ZEB_API IMAGE zebv_image_read(const char* path);
/* Reads a BMP image from the stream; a new image, or NULL without a message. */
ZEB_API IMAGE zebv_image_read_bmp(iostr* stream);
/* The image's pixel format. */
ZEB_API int zebv_image_get_format(IMAGE image);
/* The colours in use of an indexed or mono image's colour table; 0 for a direct image. */
ZEB_API int zebv_image_get_ncolors(IMAGE image);
/* An entry of the colour table; 0 where the format has no entry at that index. */
ZEB_API COLOR zebv_image_get_clut(IMAGE image, int index);
/* Frees the image; NULL is ignored. */
ZEB_API void zebv_image_destroy(IMAGE image);

ZEB_END_DECLS

#endif
