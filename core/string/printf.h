// The bounded form of the toolkit's formatter, for callers inside the toolkit that format into
// a buffer of known size (message boxes, titles).
#pragma once

#include <cstdarg>
#include <cstddef>

#include "zeb/printf.h"

extern "C" {

// Formats as zebv_str_vsprintf does into destination, which holds capacity bytes: the text is
// cut to capacity - 1 bytes and always terminated (a capacity of 0 writes nothing). Returns
// the length of the whole text, as snprintf does, or -1 after warning 0x0159000A for a refused
// format, with the destination empty or partly written.
int zebvi_printf_bounded(char* destination, std::size_t capacity, const char* format,
                         va_list arguments) ZEB_PRINTF_FORMAT(3, 0);

}  // extern "C"
