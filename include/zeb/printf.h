/* Formatting with numbered arguments. A translated message text may reorder the arguments of
   its original: "%2$s before %1$s". */
#ifndef ZEB_PRINTF_H
#define ZEB_PRINTF_H

#include <stdarg.h>

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Has the compiler check the arguments of a function that takes a printf format: the format is
   argument format_index, the values start at first_argument (0 for a va_list). */
#if defined(__GNUC__)
#define ZEB_PRINTF_FORMAT(format_index, first_argument) \
    __attribute__((format(printf, format_index, first_argument)))
#else
#define ZEB_PRINTF_FORMAT(format_index, first_argument)
#endif

/* Formats into destination as sprintf does, and also formats whose conversions all name their
   argument by a position 1 to 9 ("%1$s"), each of 1 to n used once. The destination must be
   large enough; nothing bounds the output. Returns the length written, or 0 after warning
   0x0159000A for a format it refuses: a position missing or outside 1 to 9, an unused
   position, any other conversion than "%%" between numbered ones, or in a numbered one a
   width or precision above 9999. */
ZEB_API int zebv_str_sprintf(char* destination, const char* format, ...) ZEB_PRINTF_FORMAT(2, 3);
/* The same with an argument list, which it consumes. */
ZEB_API int zebv_str_vsprintf(char* destination, const char* format, va_list arguments)
    ZEB_PRINTF_FORMAT(2, 0);

ZEB_END_DECLS

#endif
