/* Message texts and the debug file. */
#ifndef ZEB_ERRTXT_H
#define ZEB_ERRTXT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Writes one formatted line to the debug file, only when that file already exists. The format
   is the toolkit's own, never outside text. */
ZEB_API void zebv_debug_printf_va(const char* format, ...) __attribute__((format(printf, 1, 2)));

ZEB_END_DECLS

#endif
