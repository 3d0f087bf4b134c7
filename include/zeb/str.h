/* Text functions over the locale's multibyte encoding, with a single-byte mode. */
#ifndef ZEB_STR_H
#define ZEB_STR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Compares at most n characters of two texts; the sign follows strncmp. */
ZEB_API int zebv_str_compare_n_char(const char* a, const char* b, long n);
/* Compares two texts in the collating order of the locale (or of the application's collation
   hook); the sign follows strcoll. */
ZEB_API int zebv_str_collate(const char* a, const char* b);
/* The same ignoring case; -1 after error 0x01510001 when memory fails. */
ZEB_API int zebv_str_collate_ignoring_case(const char* a, const char* b);
/* Fills the buffer with the string resource id, or with the fallback text when the application
   has none, cut and terminated to fit size bytes. A NULL buffer means a buffer of 100 characters
   of the string module, valid until the next such call. Returns the buffer. */
ZEB_API char* zebv_str_getstr(long id, char* buffer, long size, const char* fallback);
/* Compares two texts in the locale's collation order (the collation hook of attribute 712 in
   multibyte mode), with the sign convention of strcoll. */
ZEB_API int zebv_str_collate(const char* a, const char* b);
/* Wildcard match of the whole text: "*" any run, "?" any one character, a backslash makes the
   next pattern character literal. A NULL text or pattern matches only when both are NULL.
   Reports 0x01510001 and gives FALSE when memory fails. */
ZEB_API BOOLEAN zebv_str_match(const char* text, const char* pattern, BOOLEAN case_sensitive);
/* The first token of text between the delimiters, its length in bytes in length. A text of
   delimiters only gives length 0 (NULL in multibyte mode, the terminating zero otherwise); an
   empty text NULL. A NULL text or delimiters reports 0x0121000B and gives NULL. */
ZEB_API char* zebv_str_find_token(const char* text, const char* delimiters, long* length);

ZEB_END_DECLS

#endif
