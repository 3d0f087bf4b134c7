/* Text functions over the locale's multibyte encoding, with a single-byte mode. */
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
/* Copies whole characters while they fit in size bytes, with the terminating zero when the
   source ends within size; the bytes written. */
ZEB_API long zebv_str_copy_n_size(char* destination, const char* source, long size);
/* The label without its mnemonic marker "~" in the destination (at most size bytes), and in
   position the index of the mnemonic character, -1 for none; NULL when it does not fit. */
ZEB_API char* zebv_str_get_mnemonic(const char* label, int* position, char* destination, long size);
/* The text with the marker put back before the character at position; NULL when it does not
   fit. */
ZEB_API char* zebv_str_set_mnemonic(const char* text, int position, char* destination, long size);

/* Native text */

/* Copies the text unchanged: native text is the multibyte text itself. */
ZEB_API void zebk_str_convert_mbs_to_nchars(char* destination, const char* source);
/* The start of the character that ends at position, NULL at the first character or when
   position is not a character boundary before the terminating zero. */
ZEB_API char* zebk_str_get_prev_char(const char* text, const char* position);

/* mbtowc, except that an empty text stores 0 and answers 1. */
ZEB_API int linux_mbtowc_patch(wchar_t* out, const char* text, size_t n);

ZEB_END_DECLS

#endif
