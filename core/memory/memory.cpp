// The replaceable allocator and the size-prefixed global memory blocks.
#include "zeb/memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "zeb/attr.h"

namespace {

// A null installed.alloc means that no allocator has been chosen yet; the functions below test
// that one pointer on behalf of the whole table.
struct MemInfo {
    ZEB_MEM_FUNCTIONS installed;
    ZEB_MEM_FUNCTIONS handed_out;  // the copy that zebv_mem_get_functions returns
};

// Run through ModuleContext when mem_info is first used. It leaves both tables empty, which is the
// state of no choice made.
void init_mem_info(MemInfo& info)
{
    info = MemInfo{};
}

constinit zeb::ModuleContext<MemInfo, init_mem_info> mem_info;

constexpr MSG_ID kNullObjectHandle = 0x01210001;
// Sizes must stay below this bound. The largest accepted is 0x7FFFFFFF, so adding the eight-byte
// size word cannot wrap even a 32-bit unsigned long.
constexpr unsigned long kGlobalLimit = 0x80000000UL;

using MemFullHook = BOOLEAN (*)(unsigned long size);

// Asks the application's memory-full hook whether one more try is worth it.
bool hook_frees_memory(unsigned long size)
{
    // The attribute is read again at each failure, so a hook that is set or changed later takes
    // effect.
    const auto hook =
        reinterpret_cast<MemFullHook>(zebk_vobj_get_attr(nullptr, ATTR_MEM_FULL_HOOK));
    return hook != nullptr && static_cast<BOOLEAN>(hook(size)) != 0;
}

void* mem_alloc(unsigned long size)
{
    void* block = std::malloc(size);
    // A hook that returns nonzero earns a single retry; if that fails too, the caller gets null
    // and the hook is not asked again.
    if (block == nullptr && hook_frees_memory(size))
        block = std::malloc(size);
    return block;
}

void mem_free(void* block)
{
    if (block != nullptr)
        std::free(block);
}

void* mem_realloc(void* block, unsigned long size)
{
    if (block == nullptr)
        return mem_alloc(size);
    // Null here means that the block was freed, not that memory ran out; a caller has to tell the
    // two apart by the size it passed.
    if (size == 0) {
        mem_free(block);
        return nullptr;
    }
    void* moved = std::realloc(block, size);
    // A failed realloc leaves the block where it was, so it is still ours to retry with.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
    if (moved == nullptr && hook_frees_memory(size))
        moved = std::realloc(block, size);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    return moved;
}

void* mem_zalloc(unsigned long size)
{
    void* block = mem_alloc(size);
    if (block != nullptr)
        std::memset(block, 0, size);
    return block;
}

constexpr ZEB_MEM_FUNCTIONS kDefaults{mem_alloc, mem_free, mem_realloc, mem_zalloc};

// Every allocation installs the defaults when the application chose nothing before it.
ZEB_MEM_FUNCTIONS& table()
{
    MemInfo& info = mem_info.get();
    if (info.installed.alloc == nullptr)
        info.installed = kDefaults;
    return info.installed;
}

std::uint64_t* size_word(GMEM handle)
{
    return static_cast<std::uint64_t*>(handle) - 1;
}

}  // namespace

extern "C" {

ZEB_API void zebv_mem_set_functions(const ZEB_MEM_FUNCTIONS* functions)
{
    MemInfo& info = mem_info.get();
    // The first choice is final, and a first allocation counts as one because table() installs the
    // defaults. A later swap would pass existing blocks to a free function that did not make them.
    if (info.installed.alloc != nullptr)
        return;
    if (functions == nullptr) {
        info.installed = kDefaults;
        return;
    }
    // A partly filled table is refused as a whole, because elsewhere a non-null alloc is taken to
    // mean that the other entries are set.
    if (functions->alloc == nullptr || functions->free == nullptr ||
        functions->realloc == nullptr || functions->zalloc == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNullObjectHandle);
        return;
    }
    info.installed = *functions;
}

ZEB_API const ZEB_MEM_FUNCTIONS* zebv_mem_get_functions(void)
{
    MemInfo& info = mem_info.get();
    if (info.installed.alloc == nullptr)
        return nullptr;
    // The caller sees a copy, so the table in use stays out of its reach. Each call refreshes the
    // same copy.
    info.handed_out = info.installed;
    return &info.handed_out;
}

ZEB_API void* zebv_mem_alloc(unsigned long size)
{
    return table().alloc(size);
}

ZEB_API void* zebv_mem_zalloc(unsigned long size)
{
    return table().zalloc(size);
}

ZEB_API void* zebv_mem_realloc(void* block, unsigned long size)
{
    return table().realloc(block, size);
}

ZEB_API void zebv_mem_free(void* block)
{
    const MemInfo& info = mem_info.get();
    // This reads the table without going through table(), so freeing before any allocation does
    // not fix the defaults as the choice.
    if (block != nullptr && info.installed.free != nullptr)
        info.installed.free(block);
}

ZEB_API void* zebv_mem_rep(void* destination, const void* source, long length, long count)
{
    auto* to = static_cast<unsigned char*>(destination);
    // With length 4 and count 3 the source lands at offsets 0, 4 and 8. memmove allows the source
    // to be the first element of the destination itself.
    for (long i = 0; i < count; ++i, to += length)
        std::memmove(to, source, static_cast<std::size_t>(length));
    return destination;
}

ZEB_API GMEM zebv_gmem_alloc(unsigned long size)
{
    if (size >= kGlobalLimit)
        return nullptr;
    // A request for 100 bytes allocates 108: the first eight hold the number 100 and the handle
    // points just past them.
    auto* block = static_cast<std::uint64_t*>(zebv_mem_alloc(size + sizeof(std::uint64_t)));
    if (block == nullptr)
        return nullptr;
    *block = size;
    return block + 1;
}

ZEB_API GMEM zebv_gmem_realloc(GMEM handle, unsigned long size)
{
    if (size >= kGlobalLimit)
        return nullptr;
    if (handle == nullptr)
        return zebv_gmem_alloc(size);
    // The allocator must be given the start of the real block, eight bytes before the handle. Size
    // 0 still asks for eight bytes, so it yields an empty block rather than freeing it.
    auto* block = static_cast<std::uint64_t*>(
        zebv_mem_realloc(size_word(handle), size + sizeof(std::uint64_t)));
    if (block == nullptr)
        return nullptr;
    *block = size;
    return block + 1;
}

ZEB_API BOOLEAN zebv_gmem_free(GMEM handle)
{
    if (handle != nullptr)
        zebv_mem_free(size_word(handle));
    return TRUE;
}

ZEB_API void* zebv_gmem_lock(GMEM handle)
{
    // A handle is already the address of its data, so locking keeps no count and needs no matching
    // unlock.
    return handle;
}

ZEB_API BOOLEAN zebv_gmem_unlock(GMEM)
{
    return TRUE;
}

ZEB_API unsigned long zebv_gmem_get_size(GMEM handle)
{
    // This is the size asked for, without the size word; a null handle counts as 0.
    return handle == nullptr ? 0 : static_cast<unsigned long>(*size_word(handle));
}

}  // extern "C"
