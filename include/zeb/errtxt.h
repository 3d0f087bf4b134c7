/* Message texts, the debug file and file attributes. */
/* Message texts and the debug file. */
#ifndef ZEB_ERRTXT_H
#define ZEB_ERRTXT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Writes one formatted line to the debug file, when that file exists. */
ZEB_API void zebv_debug_printf_va(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/* Names the application's message text file (at most 255 characters, copied); NULL restores
   "ERRCODES.TXT". The file is read again at the next lookup. */
ZEB_API void zebv_errtxt_set_filename(const char* name);
/* The message text file name, owned by the toolkit until the next change. */
ZEB_API const char* zebv_errtxt_get_filename(void);

/* Names the debug file (at most 255 characters, copied); NULL restores "debug". */
ZEB_API void zebv_debug_set_filename(const char* name);
/* The debug file name, owned by the toolkit until the next change. */
ZEB_API const char* zebv_debug_get_filename(void);
/* Writes one formatted line to the debug file, and only when that file already exists. */
ZEB_API void zebv_debug_printf_va(const char* format, ...);

ZEB_END_DECLS

#endif
