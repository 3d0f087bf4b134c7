/* Text functions over the locale's multibyte encoding, or byte-wise in single-byte mode. */
#ifndef ZEB_STR_H
#define ZEB_STR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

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

ZEB_END_DECLS

#endif
