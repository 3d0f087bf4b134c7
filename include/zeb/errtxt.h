/* Message texts and the debug file. */
#ifndef ZEB_ERRTXT_H
#define ZEB_ERRTXT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Writes one formatted line to the debug file, and only when that file already exists. */
ZEB_API void zebv_debug_printf_va(const char* format, ...);

ZEB_END_DECLS

#endif
