// The 8-digit decimal number fields of a help file.
#pragma once

#include <cstdio>

namespace zeb::help {

// Seeks to the offset (unless it is -1: the current position) and reads exactly 8 characters
// as a decimal number. A failed seek is problem 100 and gives -1.
long helpu_read_longword_num(std::FILE* stream, long offset);

}  // namespace zeb::help
