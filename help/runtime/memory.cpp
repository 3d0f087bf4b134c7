/*
 * Passes help allocations to the base library. The malloc, zalloc and realloc wrappers send their
 * result through one check that reports a null block and still returns it, so callers must test
 * for null whenever the problem handler returns. The huge family bypasses that check, and its
 * failures go unreported.
 */
#include "help/runtime/memory.h"

#include <cstring>

#include "help/runtime/problems.h"
#include "zeb/help.h"

namespace {

void* reported(void* block, unsigned long size, const char* file, int line)
{
    if (block == nullptr)
        helpu_problems(zeb::help::kProblemMemory,
                       "Unable to allocate %lu bytes [File: %s, line: %d]", size,
                       file != nullptr ? file : "", line);
    return block;
}

}  // namespace

extern "C" {

void* helpu_malloc(unsigned long size, const char* file, int line)
{
    return reported(zebv_mem_alloc(size), size, file, line);
}

void* helpu_zalloc(unsigned long size, const char* file, int line)
{
    return reported(zebv_mem_zalloc(size), size, file, line);
}

void* helpu_realloc(void* block, unsigned long size, const char* file, int line)
{
    if (block == nullptr)
        return helpu_malloc(size, file, line);
    if (size == 0)
        return zebv_mem_realloc(block, 0);  // frees the block; no failure to report
    return reported(zebv_mem_realloc(block, size), size, file, line);
}

void helpu_free(void* block, const char*, int)
{
    if (block != nullptr)
        zebv_mem_free(block);
}

GMEM helpu_hugealloc(unsigned long size)
{
    return zebv_gmem_alloc(size);
}

GMEM helpu_hugerealloc(GMEM handle, unsigned long size)
{
    return zebv_gmem_realloc(handle, size);
}

void* helpu_hugelock(GMEM handle)
{
    return zebv_gmem_lock(handle);
}

BOOLEAN helpu_hugeunlock(GMEM handle)
{
    return zebv_gmem_unlock(handle);
}

BOOLEAN helpu_hugefree(GMEM handle)
{
    return zebv_gmem_free(handle);
}

// A failed copy is reported with this file's name and line, not the caller's, because HELPU_MALLOC
// expands here. The block belongs to the caller, who releases it with helpu_free.
ZEB_API char* zebv_help_strdup(const char* text)
{
    if (text == nullptr)
        return nullptr;
    // The size counts the NUL, so "abc" takes 4 bytes and the memcpy carries the terminator over.
    const size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(HELPU_MALLOC(size));
    if (copy != nullptr)
        std::memcpy(copy, text, size);
    return copy;
}

}  // extern "C"
