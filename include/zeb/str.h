/* Text functions over byte strings in the locale's multibyte encoding.

   Each function works in one of two modes, chosen by attribute 713 (ATTR_MULTIBYTE) when the
   first of them runs and kept for the process: in multibyte mode it steps through whole
   characters, otherwise it behaves as the byte-wise function of the C library. An invalid
   multibyte sequence warns 0x01220010 and, unless said otherwise, counts as a character of one
   byte. Memory failures report 0x01510001. A NULL text reads as an empty one where nothing
   else is said. */
#ifndef ZEB_STR_H
#define ZEB_STR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Comparison. Results follow the sign convention of strcmp. */

/* Collates a and b: the hook of attribute 712 (ATTR_COLLATE_HOOK) in multibyte mode when one
   is set, strcoll otherwise. */
ZEB_API int zebv_str_collate(const char* a, const char* b);
/* Compares at most n characters. In multibyte mode, where either text ends, the difference of
   the two bytes taken as signed chars; else that of the first differing wide characters. */
ZEB_API int zebv_str_compare_n_char(const char* a, const char* b, long n);
/* Compares the first character of text with a wide character: 0 when equal, 1 when the
   character is the smaller, -1 when it is the larger. An empty text holds character 0. */
ZEB_API int zebv_str_compare_wchar(const char* text, wchar_t character);
/* Compares lower-cased a and b. In multibyte mode over lower-cased copies (at most 32767
   characters), giving 0 when no copy can be made. */
ZEB_API int zebv_str_compare_ignoring_case(const char* a, const char* b);
/* Collates lower-cased a and b; -1 when no copy can be made. In single-byte mode a text that
   is a prefix of the other gives -1. */
ZEB_API int zebv_str_collate_ignoring_case(const char* a, const char* b);
/* Compares lower-cased a and b over at most size bytes; in multibyte mode each step consumes
   the longer of the two characters. */
ZEB_API int zebv_str_compare_n_size_ignoring_case(const char* a, const char* b, long size);

/* Copying and measuring. The copies may leave the destination unterminated, as said. */

/* Copies at most n characters. In multibyte mode returns the bytes written, counting the
   terminator when the source ended first (else none is written); an invalid byte is written
   as a blank. In single-byte mode strncpy, returning n. n of 0 or less or NULL: 0. */
ZEB_API long zebv_str_copy_n_char(char* destination, const char* source, long n);
/* Copies the whole characters that fit into size bytes; a character is never split. Returns
   the bytes written, counting the terminator when it fitted (else none is written); an
   invalid byte is written as a blank. In single-byte mode strncpy, returning size. A size of
   0 or less or NULL: 0. */
ZEB_API long zebv_str_copy_n_size(char* destination, const char* source, long size);
/* Appends at most n characters of source to text and terminates it; returns text. */
ZEB_API char* zebv_str_concat_n_char(char* text, const char* source, long n);
/* A copy of text in toolkit memory, freed with zebv_mem_free; NULL for NULL, and NULL after
   0x01510001 when memory fails. */
ZEB_API char* zebv_str_duplicate(const char* text);
/* The number of characters of text. */
ZEB_API long zebv_str_get_char_count(const char* text);
/* The number of whole characters within the first size bytes of text; their bytes go to
 *bytes when it is not NULL. */
ZEB_API long zebv_str_get_n_char_count(const char* text, long size, long* bytes);
/* The bytes taken by the first n characters of text, or by all of it when it is shorter;
   0 for a negative n. */
ZEB_API long zebv_str_get_n_char_size(const char* text, long n);

/* Searching. The results point into the searched text. */

/* The first character of text that is one of those of set, or NULL. In multibyte mode an
   invalid character ends the search with NULL, as does a failure to convert the set. */
ZEB_API char* zebv_str_find_char_set(const char* text, const char* set);
/* The first character of text that is not one of those of set. In multibyte mode NULL when
   there is none or at an invalid character; in single-byte mode the terminator then. */
ZEB_API char* zebv_str_find_not_char_set(const char* text, const char* set);
/* The first occurrence of the first character of character_text; the end of text when
   character_text is empty or NULL. */
ZEB_API char* zebv_str_find_first_char(const char* text, const char* character_text);
/* The first occurrence of the character; NULL after a warning when it has no encoding. */
ZEB_API char* zebv_str_find_first_wchar(const char* text, wchar_t character);
/* The last occurrence of the character, or NULL; character 0 gives the end of text. */
ZEB_API char* zebv_str_find_last_wchar(const char* text, wchar_t character);
/* The last occurrence of the first character of character_text, or NULL. */
ZEB_API char* zebv_str_find_last_char(const char* text, const char* character_text);
/* The first token of text between delimiters, its length in bytes in *length (always set,
   0 when there is no token). NULL text or delimiters: 0x0121000B and NULL. An empty text
   gives NULL; a text of delimiters only gives NULL in multibyte mode and its terminator in
   single-byte mode; empty delimiters give the whole text. */
ZEB_API char* zebv_str_find_token(const char* text, const char* delimiters, long* length);
/* Splits data into lines, one scan at a time for the process. Non-NULL data starts a scan of
   size bytes and returns its first line; NULL data returns the next line of the running scan.
   Returns the line's start, or NULL when no line is left (a terminating zero ends the data).
   *length receives the line's bytes without its end of line, and *code 0 when the line ended
   with the data's own end-of-line sequence (the first one met), 1 when with another, 2 when
   with the end of the data. Never reads data beyond size. A negative size warns 0x01250004,
   continuing without a scan reports 0x01250001; both give NULL. */
ZEB_API char* zebv_str_find_eol(const char* data, long size, long* length, int* code);

/* Character classes of the first character of text: nonzero when it is a single-byte
   character of the class of the C library's is... function. Empty text: 0. */
ZEB_API int zebv_str_is_alnum(const char* text);
ZEB_API int zebv_str_is_alpha(const char* text);
ZEB_API int zebv_str_is_cntrl(const char* text);
ZEB_API int zebv_str_is_digit(const char* text);
ZEB_API int zebv_str_is_graph(const char* text);
ZEB_API int zebv_str_is_lower(const char* text);
ZEB_API int zebv_str_is_print(const char* text);
ZEB_API int zebv_str_is_punct(const char* text);
ZEB_API int zebv_str_is_space(const char* text);
ZEB_API int zebv_str_is_upper(const char* text);
ZEB_API int zebv_str_is_xdigit(const char* text);
/* Nonzero for a printable single-byte letter or digit, or one of the blank, "!", the double
   quote, "&" to "?" and "_". */
ZEB_API int zebv_str_is_invariant(const char* text);

/* Case of a wide character that encodes as one byte; other characters come back unchanged. */
ZEB_API wchar_t zebv_str_convert_wchar_to_lower(wchar_t character);
ZEB_API wchar_t zebv_str_convert_wchar_to_upper(wchar_t character);

/* Matches text against a pattern: "*" any run, "?" any one character, a backslash makes the
   next character literal. Without case_sensitive, characters are compared lower-cased. NULL
   matches only NULL. An undecodable text or pattern is matched byte by byte. FALSE after
   0x01510001 when memory fails. */
ZEB_API BOOLEAN zebv_str_match(const char* text, const char* pattern, BOOLEAN case_sensitive);

/* Parsing. */

/* Text after its leading single-byte spaces. */
ZEB_API char* zebv_str_skip_space(const char* text);
/* strtod; a result out of range warns 0x00260000 and is returned as the library gives it. */
ZEB_API double zebv_str_parse_double(const char* text, char** end);
/* An unsigned number after spaces and one "+". Base 0 reads a "0x" or "0X" prefix as 16 and
   a leading "0" as 8, else 10; base 16 skips such a prefix too. Digits are "0" to "9" and
   "a" to "f", lower case only. A base of 1 or above 16 warns 0x01250001 and gives 0; a
   value beyond the range warns 0x01590008 and gives all ones. *end, when end is not NULL,
   receives where parsing stopped. */
ZEB_API unsigned long zebv_str_parse_ulong(const char* text, char** end, int base);
/* A signed number: strtol in single-byte mode; in multibyte mode an optional "-" followed by
   what zebv_str_parse_ulong reads, and a value beyond the range warns 0x01590008 and gives
   the nearest limit. */
ZEB_API long zebv_str_parse_long(const char* text, char** end, int base);

/* The string resource id in buffer, else the default text; either is cut after the last
   whole character that fits into size - 1 bytes and terminated. A NULL buffer means the
   module's own buffer of 100 bytes, overwritten by the next such call; a NULL default reads
   as an empty text. Missing resources are not reported. Returns the buffer; a size below 1
   leaves it untouched. */
ZEB_API char* zebv_str_getstr(long id, char* buffer, long size, const char* default_text);

/* Menu and button labels mark their mnemonic character with a preceding "~". */

/* Writes label without its marker into destination, terminated within size bytes, and stores
   in *position the byte index of the marked character, or -1 when there is none (a "~" at
   the very end marks nothing and stays). NULL label or destination, size 0, or a label
   longer than size: NULL. Returns destination. */
ZEB_API char* zebv_str_get_mnemonic(const char* label, int* position, char* destination, long size);
/* Writes text into destination with a "~" before the character at byte index position, or
   unchanged when position is negative or beyond the text. NULL text or destination, or a
   size below the text's length plus 2: NULL. Returns destination. */
ZEB_API char* zebv_str_set_mnemonic(const char* text, int position, char* destination, long size);

/* Case conversion of multibyte text: converts at most count characters of source into
   destination (which may be source itself) and answers how many; single-byte characters are
   changed with tolower or toupper, longer ones are copied unchanged, an undecodable byte
   warns 0x01220010 and is copied. The terminator is written only when the source ends within
   count characters. NULL pointers or a count below 1: 0. */
ZEB_API long zebk_str_convert_to_lower(char* destination, const char* source, long count);
ZEB_API long zebk_str_convert_to_upper(char* destination, const char* source, long count);

/* The C library's wide-character conversions, as the toolkit uses them. */

/* mbtowc, except that a text beginning with its terminator stores 0 and answers 1. A failed
   decode leaves no partial character behind for the next one. */
ZEB_API int linux_mbtowc_patch(wchar_t* out, const char* text, size_t n);
/* Converts text to at most n wide characters (n is capped at 1024). When the result has
   fewer than n, it is copied with its terminator and its count returned; else exactly n are
   copied, without terminator, and n returned. n of 0 stores a lone terminator and answers 0.
   An undecodable text copies nothing and answers (size_t)-1. */
ZEB_API size_t linux_mbstowcs_patch(wchar_t* destination, const char* text, size_t n);
/* Converts a wide text to at most n bytes (n is capped at 1024), without terminator, and
   answers the bytes copied; an unencodable text copies nothing and answers (size_t)-1. Writes
   the line "lin" to standard output on every call. */
ZEB_API size_t linux_wcstombs_patch(char* destination, const wchar_t* wide, size_t n);

/* Native text */

/* Copies the text unchanged: native text is the multibyte text itself. */
ZEB_API void zebk_str_convert_mbs_to_nchars(char* destination, const char* source);
/* The start of the character that ends at position, NULL at the first character or when
   position is not a character boundary before the terminating zero. */
ZEB_API char* zebk_str_get_prev_char(const char* text, const char* position);

ZEB_END_DECLS

#endif
