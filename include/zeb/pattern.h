/* Input masks for edit fields. A mask such as "##/##/####" is compiled once into a pattern,
   which then reshapes typed text into the form the mask demands (inserting fixed characters,
   changing the case of letters, completing words from a list) and tells whether a text
   already conforms.

   Mask syntax, one multibyte character at a time: "?" any character, "#" a digit, "X" a
   letter, "A" a letter written in upper case, "a" one written in lower case; "*" and "+" the
   element before them zero or more, one or more times; "[" ... "]" an optional part;
   "(" ... ")" exactly one of the enclosed elements, among which "*", "+", "[", "{" and "<"
   are plain characters; "{" w1 "," w2 ... "}" one of the words, completed from what was
   typed; "<" ... ">" a group; "\" makes the next character plain. Anything else is a fixed
   character. Letters are compared without regard to case. */
#ifndef ZEB_PATTERN_H
#define ZEB_PATTERN_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* A compiled mask: the root of its node tree. Immutable once made. */
typedef struct pattern_node* pattern;

/* Compiles a mask; the caller owns the result and frees it with zebv_pattern_destroy. NULL,
   without a message, for a mask that does not parse (an operator with nothing before it, a
   closer without its opener, an empty group, a word list without its closing brace or with
   an empty word, a "\" at the very end); NULL after 0x00510000 when memory fails. Groups
   still open at the end of the mask run to its end. */
ZEB_API pattern zebv_pattern_create(const char* text);
/* Frees a pattern; NULL is ignored. */
ZEB_API void zebv_pattern_destroy(pattern compiled);
/* Writes the input, reshaped by the pattern, into output: at most capacity characters and a
   terminating zero (the buffer must hold that many characters of the locale's encoding).
   Nonzero complete writes the words of a word list in full; otherwise a word is written only
   as far as it was typed. The caret, when given, is raised to the count of characters
   written as they are written, and set to that count when the input runs out while it holds
   -1; the high mark, when given, is raised to the caret at the end. Returns the place in
   the input where formatting stopped; NULL for a NULL pattern, input or output. */
ZEB_API const char* zebv_pattern_format_string(pattern compiled, const char* input, char* output,
                                               long capacity, BOOLEAN complete, long* caret,
                                               long* high_mark);
/* Whether the input already has the form of the pattern: formatting it changes nothing and
   does not stop at a part that the pattern requires. *end, when end is given, receives the
   place in the input as far as the formatted text reaches. FALSE for a NULL pattern or
   input, and after 0x00510000 when memory fails. */
ZEB_API BOOLEAN zebv_pattern_match(pattern compiled, const char* input, const char** end);

ZEB_END_DECLS

#endif
