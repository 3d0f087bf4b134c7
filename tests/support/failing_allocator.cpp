#include "tests/support/failing_allocator.h"

#include <cstdlib>
#include <cstring>
#include <set>

#include "zeb/memory.h"

namespace zeb::test {
namespace {

long fail_at_request = 0;
long request_count = 0;

// The test's own bookkeeping, on the C library's heap.
std::set<const void*>& held()
{
    static std::set<const void*> blocks;
    return blocks;
}

bool refuse()
{
    ++request_count;
    return fail_at_request != 0 && request_count == fail_at_request;
}

void* take(void* block)
{
    if (block != nullptr)
        held().insert(block);
    return block;
}

void* alloc(unsigned long size)
{
    return refuse() ? nullptr : take(std::malloc(size == 0 ? 1 : size));
}

void free_block(void* block)
{
    if (block == nullptr)
        return;
    held().erase(block);
    std::free(block);
}

void* realloc_block(void* block, unsigned long size)
{
    if (block == nullptr)
        return alloc(size);
    if (size == 0) {
        free_block(block);
        return nullptr;
    }
    if (refuse())
        return nullptr;
    void* moved = std::realloc(block, size);
    if (moved != nullptr) {
        held().erase(block);
        held().insert(moved);
    }
    return moved;
}

void* zalloc(unsigned long size)
{
    void* block = alloc(size);
    if (block != nullptr)
        std::memset(block, 0, size);
    return block;
}

constexpr ZEB_MEM_FUNCTIONS kFunctions{alloc, free_block, realloc_block, zalloc};

}  // namespace

bool FailingAllocator::install()
{
    zebv_mem_set_functions(&kFunctions);
    const ZEB_MEM_FUNCTIONS* installed = zebv_mem_get_functions();
    return installed != nullptr && installed->alloc == &alloc;
}

void FailingAllocator::fail_at(long n)
{
    fail_at_request = n;
    request_count = 0;
}

long FailingAllocator::requests()
{
    return request_count;
}

long FailingAllocator::blocks()
{
    return static_cast<long>(held().size());
}

bool FailingAllocator::holds(const void* block)
{
    return held().count(block) != 0;
}

}  // namespace zeb::test
