/* Pixmap windows, and pictures with their window-dump form. */
#ifndef ZEB_PIXMAP_H
#define ZEB_PIXMAP_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The window dump of a picture in one buffer that the toolkit owns until zebk_pict_unlock;
   *size receives its length in bytes. Only one dump is locked at a time; a NULL size or a
   second lock is a fatal internal assertion. NULL, with size 0, when the picture's pixmap
   cannot be read. */
ZEB_API void* zebk_pict_lock(PICTURE picture, long* size);
/* Frees the locked dump. */
ZEB_API void zebk_pict_unlock(PICTURE picture);
/* TRUE for a picture that the toolkit made and has not destroyed. */
ZEB_API BOOLEAN zebk_pict_is_valid(PICTURE picture);

ZEB_END_DECLS

#endif
