/* Message texts, the debug file and file attributes. */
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

ZEB_END_DECLS

#endif
