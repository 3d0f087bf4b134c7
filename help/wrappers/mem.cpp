// Toolkit memory under the names of the outside interface library. The base library also
// finds its start-up allocations here when the process has these names.
#include "help/wrappers/refusal.h"
#include "zeb/help.h"

namespace {
constexpr const char* kSource = "tmem";
}

extern "C" {

ZEB_API void* zeb_mem_alloc(unsigned long size)
{
    const zeb::ApiMark mark("zeb_mem_alloc");
    return zebv_mem_alloc(size);
}

ZEB_API void* zeb_mem_zalloc(unsigned long size)
{
    const zeb::ApiMark mark("zeb_mem_zalloc");
    return zebv_mem_zalloc(size);
}

ZEB_API void* zeb_mem_realloc(void* block, unsigned long size)
{
    const zeb::ApiMark mark("zeb_mem_realloc");
    return zebv_mem_realloc(block, size);
}

ZEB_API void zeb_mem_free(void* block)
{
    const zeb::ApiMark mark("zeb_mem_free");
    zebv_mem_free(block);
}

ZEB_API void* zeb_mem_rep(void* destination, const void* source, long length, long count)
{
    using namespace zeb::help::wrappers;
    const zeb::ApiMark mark("zeb_mem_rep");
    WRAP_CHECK(destination != nullptr, kNullHandle, nullptr);
    WRAP_CHECK(source != nullptr, kNullHandle, nullptr);
    return zebv_mem_rep(destination, source, length, count);
}

}  // extern "C"
