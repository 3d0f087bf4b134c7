// Weak references find the functions of the application's interface library when the process
// has one, and pull in no library when it has not.
#include "xm/app/interface_library.h"

#include "core/error/report.h"
#include "zeb/errmsg.h"
#include "zeb/memory.h"

extern "C" {
__attribute__((weak)) void* zeb_mem_alloc(unsigned long size);
__attribute__((weak)) void zeb_mem_free(void* block);
__attribute__((weak)) void zeb_errmsg_dispatch(void* object, int severity, MSG_ID id,
                                               const char* file, unsigned short line);
}

namespace zeb::interface_library {

void* alloc(unsigned long size)
{
    return zeb_mem_alloc != nullptr ? zeb_mem_alloc(size) : zebv_mem_alloc(size);
}

void free(void* block)
{
    if (zeb_mem_free != nullptr)
        zeb_mem_free(block);
    else
        zebv_mem_free(block);
}

void dispatch(int severity, MSG_ID id, const char* file, int line)
{
    const char* name = base_name(file);
    const auto at = static_cast<unsigned short>(line);
    if (zeb_errmsg_dispatch != nullptr)
        zeb_errmsg_dispatch(nullptr, severity, id, name, at);
    else
        zebv_errmsg_dispatch(nullptr, severity, id, name, at);
}

}  // namespace zeb::interface_library
