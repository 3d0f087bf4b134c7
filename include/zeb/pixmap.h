/* Pixmap windows, and pictures with their window-dump form. */
#ifndef ZEB_PIXMAP_H
#define ZEB_PIXMAP_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

struct _XImage; /* Xlib's XImage */

/* A new pixmap window of the size under the parent: it takes every drawing call like a screen
   window, with the default tools and a clip of the whole pixmap. Its pixels start undefined.
   The second argument is not used. NULL after error 0x00737925 when the pixmap cannot be
   made, also for a side outside 1 to 32767. Destroyed with zebk_vobj_destroy. */
ZEB_API WINDOW zebk_pmap_create(WINDOW parent, int unused, int width, int height);
/* TRUE for a live pixmap window. */
ZEB_API BOOLEAN zebk_pmap_is_valid(void* object);

/* The window dump of a picture in one buffer that the toolkit owns until zebk_pict_unlock;
   *size receives its length in bytes. Only one dump is locked at a time; a NULL size or a
   second lock is a fatal internal assertion. NULL, with size 0, when the picture's pixmap
   cannot be read. */
ZEB_API void* zebk_pict_lock(PICTURE picture, long* size);
/* Frees the locked dump. */
ZEB_API void zebk_pict_unlock(PICTURE picture);
/* A new picture from a window dump, which stays the caller's; rect receives (0, 0) to its
   height and width. The second argument is not used, and the dump must be whole: its length is
   not known. NULL after error 0x0025EA60 (a version other than 7), 0x0025EA61 (a header that
   is impossible or overflows) or 0x0025EA62 (no visual of the dump's depth). */
ZEB_API PICTURE zebk_pict_create(const void* dump, long unused, RECT* rect);
/* Frees the picture and its pixmap; a dump still locked is freed with warning 0x0064EA63.
   NULL is a fatal internal assertion. */
ZEB_API void zebk_pict_destroy(PICTURE picture);
/* TRUE for a picture that the toolkit made and has not destroyed. */
ZEB_API BOOLEAN zebk_pict_is_valid(PICTURE picture);

/* The X pixmap read whole into a new X image (ZPixmap), destroyed by the caller with
   XDestroyImage; NULL when it cannot be read. */
ZEB_API struct _XImage* zebk_pict_to_ximage(unsigned long pixmap);
/* A new X pixmap of the task window's screen holding the X image; the caller frees it. 0 when
   it cannot be made. */
ZEB_API unsigned long zebk_ximage_to_pict(struct _XImage* image);

ZEB_END_DECLS

#endif
