// The help code's memory: the toolkit's allocator, with failures reported as problem 103 with
// the caller's file and line.
#pragma once

namespace zeb::help {

// A block of the size, or NULL after the report.
void* helpu_malloc(long size, const char* file, int line);
// As helpu_malloc, zero-filled.
void* helpu_zalloc(long size, const char* file, int line);
// Resizes the block (allocates when it is NULL); NULL after the report, the block unchanged.
void* helpu_realloc(void* block, long size, const char* file, int line);
// Frees a block; NULL is ignored.
void helpu_free(void* block, const char* file, int line);

}  // namespace zeb::help
