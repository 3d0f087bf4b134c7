/*
 * Replaces the toolkit's allocation functions with ones that count requests, refuse a chosen one
 * and record live blocks. Allocating calls pass refuse() before reaching the heap and take() after
 * it. The state is global and unlocked, so a scenario should allocate from one thread.
 */
#include "tests/support/failing_allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "zeb/memory.h"

namespace zeb::test {
namespace {

long countdown = 0;
long requested = 0;
bool failed = false;

// Kept with the standard allocator, so that the accounting never counts itself.
std::unordered_set<void*>& blocks()
{
    static std::unordered_set<void*> set;
    return set;
}

bool refuse()
{
    ++requested;
    // Armed with 2, the first request lowers the countdown to 1 and passes, the second reaches 0
    // and is refused. At 0 it stays disarmed, so one arming fails one request.
    if (countdown > 0 && --countdown == 0) {
        failed = true;
        return true;
    }
    return false;
}

void* take(void* block)
{
    if (block != nullptr)
        blocks().insert(block);
    return block;
}

void* failing_alloc(unsigned long size)
{
    return refuse() ? nullptr : take(std::malloc(size));
}

void failing_free(void* block)
{
    blocks().erase(block);
    std::free(block);
}

void* failing_realloc(void* block, unsigned long size)
{
    if (refuse())
        return nullptr;
    void* moved = std::realloc(block, size);
    // The old entry goes before take() adds the new one: realloc may return the same address, and
    // the other order would then forget a live block.
    if (moved != nullptr)
        blocks().erase(block);
    return take(moved);
}

void* failing_zalloc(unsigned long size)
{
    return refuse() ? nullptr : take(std::calloc(1, size));
}

constexpr ZEB_MEM_FUNCTIONS kFailing{failing_alloc, failing_free, failing_realloc, failing_zalloc};

}  // namespace

void install_failing_allocator()
{
    zebv_mem_set_functions(&kFailing);
    ASSERT_EQ(zebv_mem_get_functions()->alloc, &failing_alloc)
        << "something allocated before the failing allocator was installed";
}

void fail_allocation(long n)
{
    countdown = n;
    requested = 0;
    failed = false;
}

bool allocation_failed()
{
    return failed;
}

bool holds_block(const void* block)
{
    return blocks().contains(const_cast<void*>(block));
}

long allocations_requested()
{
    return requested;
}

long blocks_in_use()
{
    return static_cast<long>(blocks().size());
}

// A scenario making three allocations runs four times: runs 1 to 3 each lose one, run 4 reaches
// its end and 4 is returned.
long for_each_failing_allocation(const std::function<void()>& scenario)
{
    for (long n = 1;; ++n) {
        const long before = blocks_in_use();
        fail_allocation(n);
        scenario();
        // Read before disarming, since fail_allocation() also clears the flag.
        const bool hit = allocation_failed();
        fail_allocation(0);
        EXPECT_EQ(blocks_in_use(), before)
            << "blocks left behind when allocation " << n << (hit ? " failed" : " was not reached");
        if (!hit || ::testing::Test::HasFailure())
            return n;
    }
}

}  // namespace zeb::test
