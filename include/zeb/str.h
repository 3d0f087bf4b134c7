/* Text functions over the locale's multibyte encoding, with a single-byte mode. */
/* Multibyte strings and case conversion. */
#ifndef ZEB_STR_H
#define ZEB_STR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Compares at most n characters of two texts; the sign follows strncmp. */
ZEB_API int zebv_str_compare_n_char(const char* a, const char* b, long n);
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
/* The number of characters of a text; 0 for NULL or empty. An undecodable byte warns
   0x01220010 and counts as one character. */
ZEB_API long zebv_str_get_char_count(const char* text);
/* Counts the characters that fit whole into size bytes, stopping at the terminating zero;
   stores the bytes they take in *bytes. An undecodable byte warns and counts as one. */
ZEB_API long zebv_str_get_n_char_count(const char* text, long size, long* bytes);
/* The bytes taken by the first n characters, or by the whole text when it is shorter; 0 for
   a NULL text or a negative n. An undecodable byte warns and counts as one. */
ZEB_API long zebv_str_get_n_char_size(const char* text, long n);
/* mbtowc, except that an empty text stores 0 and answers 1. */
ZEB_API int linux_mbtowc_patch(wchar_t* out, const char* text, size_t n);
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
