/* The portable image object and the image file readers. */
#ifndef ZEB_IMAGE_H
#define ZEB_IMAGE_H

#include "zeb/iostr.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Reads an image file of a type found from its contents (BMP, XPM or XBM). A new image, or
   NULL after "Failed to find file" or "Failed to create". */
ZEB_API IMAGE zebv_image_read(const char* path);
/* Reads a BMP image from the stream; a new image, or NULL without a message. */
ZEB_API IMAGE zebv_image_read_bmp(iostr* stream);
/* Frees the image; NULL is ignored. */
ZEB_API void zebv_image_destroy(IMAGE image);

ZEB_END_DECLS

#endif
