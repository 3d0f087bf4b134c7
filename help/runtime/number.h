// Numbers of the help file: its 8-digit decimal fields, and little-endian integers.
#pragma once

#include <cstdio>

#include "zeb/export.h"

ZEB_BEGIN_DECLS

// Seeks to the offset from the start (unless it is -1: read where the stream stands) and reads
// an 8-character decimal field. A failed seek reports problem 100 and gives -1; a field cut
// short or without digits gives what zebv_str_parse_long makes of it.
long helpu_read_longword_num(FILE* stream, long offset);
// The host's byte order: 3 little-endian, 6 big-endian, 4 and 5 the mixed orders, 0 unknown.
int helpu_i386_byte_word_diff(void);
// The little-endian value at buffer + index: 16 bits when length is 2, else 32 bits.
long helpu_i386_comp(const void* buffer, long index, int length);

ZEB_END_DECLS
