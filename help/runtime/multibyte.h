// Bounded copies of multibyte text that never split a character.
#pragma once

#include <cstddef>

#include "zeb/export.h"

ZEB_BEGIN_DECLS

// Copies whole characters of the text into out while each fits with its NUL in size bytes,
// stopping at the end, at a character that does not fit or at an invalid sequence; always
// terminates the copy (size 0 writes nothing). The number of characters copied.
int hlp_fill_mb_buffer(char* out, const char* text, size_t size);

ZEB_END_DECLS
