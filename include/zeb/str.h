/* Multibyte strings and case conversion. */
#ifndef ZEB_STR_H
#define ZEB_STR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Copies at most count characters of the source, lower-casing the single-byte ones; writes the
   terminating zero only when the source ends first. The number of characters converted; 0 for
   a NULL argument or a zero count. */
ZEB_API long zebk_str_convert_to_lower(char* destination, const char* source, long count);
/* Parses a long as strtol does in the current text mode; stores the end when end is not NULL. */
ZEB_API long zebv_str_parse_long(const char* text, char** end, int base);
/* Compares at most n characters of two texts: negative, 0 or positive. */
ZEB_API int zebv_str_compare_n_char(const char* a, const char* b, long n);
/* The string resource id, or the default text when there is none, in the buffer (at most size
   minus 1 characters; NULL means the module's own buffer of 100). Returns the buffer. */
ZEB_API char* zebv_str_getstr(long id, char* buffer, long size, const char* default_text);

ZEB_END_DECLS

#endif
