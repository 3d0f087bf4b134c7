// Help memory: the toolkit's allocator with failures reported as problem 103, naming the
// caller's file and line, and the movable global memory of the base library.
#pragma once

#include "zeb/memory.h"

ZEB_BEGIN_DECLS

// Allocate, zero-allocate and resize (a NULL block allocates) through zebv_mem_*. NULL after
// reporting problem 103 with the size, file and line.
void* helpu_malloc(unsigned long size, const char* file, int line);
void* helpu_zalloc(unsigned long size, const char* file, int line);
void* helpu_realloc(void* block, unsigned long size, const char* file, int line);
// Frees a block of the above; NULL is ignored.
void helpu_free(void* block, const char* file, int line);

// The base library's global memory, argument for argument.
GMEM helpu_hugealloc(unsigned long size);
GMEM helpu_hugerealloc(GMEM handle, unsigned long size);
void* helpu_hugelock(GMEM handle);
BOOLEAN helpu_hugeunlock(GMEM handle);
BOOLEAN helpu_hugefree(GMEM handle);

ZEB_END_DECLS

// The calls with the caller's place filled in.
#define HELPU_MALLOC(size) helpu_malloc((size), __FILE__, __LINE__)
#define HELPU_ZALLOC(size) helpu_zalloc((size), __FILE__, __LINE__)
#define HELPU_REALLOC(block, size) helpu_realloc((block), (size), __FILE__, __LINE__)
#define HELPU_FREE(block) helpu_free((block), __FILE__, __LINE__)
