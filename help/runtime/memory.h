// Memory of the help code: the toolkit's allocator behind wrappers that report a failure with
// the caller's source file and line, and its movable global memory.
#pragma once

#include <zeb/memory.h>
#include <zeb/types.h>

namespace zeb::help {

// A block of the size, or NULL after problem 103 when memory fails. Freed with helpu_free.
void* helpu_malloc(unsigned long size, const char* file, int line);
// The same, zeroed.
void* helpu_zalloc(unsigned long size, const char* file, int line);
// Resizes the block (allocates when it is NULL); NULL after problem 103, the block kept.
void* helpu_realloc(void* block, unsigned long size, const char* file, int line);
// Frees a block of helpu_malloc; NULL does nothing.
void helpu_free(void* block, const char* file, int line);

// The base library's movable global memory, passed through.
GMEM helpu_hugealloc(unsigned long size);
void* helpu_hugelock(GMEM handle);
BOOLEAN helpu_hugeunlock(GMEM handle);
BOOLEAN helpu_hugefree(GMEM handle);

}  // namespace zeb::help
