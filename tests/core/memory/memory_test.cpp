// The allocator belongs to the process; CTest runs every case below in a process of its own.
#include "zeb/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "tests/support/errors.h"
#include "zeb/attr.h"

namespace {

// Blocks handed out by the counting functions and not yet freed. An empty set at the end of a case
// means that each block came back through the same table.
std::set<void*> live_blocks;
int allocations = 0;

void* counting_alloc(unsigned long size)
{
    ++allocations;
    void* block = std::malloc(size);
    live_blocks.insert(block);
    return block;
}
void counting_free(void* block)
{
    live_blocks.erase(block);
    std::free(block);
}
void* counting_realloc(void* block, unsigned long size)
{
    // The old address is taken out first, because realloc may move the block and the old pointer
    // must not be used afterwards. If the block stays in place, the insert puts the same address
    // back.
    live_blocks.erase(block);
    void* moved = std::realloc(block, size);
    live_blocks.insert(moved);
    return moved;
}
void* counting_zalloc(unsigned long size)
{
    // Going through counting_alloc records the block and counts it once.
    void* block = counting_alloc(size);
    std::memset(block, 0, size);
    return block;
}

constexpr ZEB_MEM_FUNCTIONS kCounting{counting_alloc, counting_free, counting_realloc,
                                      counting_zalloc};

TEST(Memory, InstalledTableSeesEveryBlock)
{
    // The table has to be installed before the first allocation, since that allocation settles
    // which functions are used.
    zebv_mem_set_functions(&kCounting);
    void* a = zebv_mem_alloc(10);
    void* b = zebv_mem_zalloc(20);
    b = zebv_mem_realloc(b, 200);
    GMEM g = zebv_gmem_alloc(5);
    // The three are a, b at its address after the realloc, and g. Global blocks therefore come
    // from the installed table too, one block each.
    EXPECT_EQ(live_blocks.size(), 3u);
    zebv_mem_free(a);
    zebv_mem_free(b);
    zebv_gmem_free(g);
    EXPECT_TRUE(live_blocks.empty());

    const ZEB_MEM_FUNCTIONS* handed = zebv_mem_get_functions();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->alloc, &counting_alloc);
    EXPECT_EQ(handed->zalloc, &counting_zalloc);
    // The table is handed out at a stable address, so a caller may keep the pointer.
    EXPECT_EQ(handed, zebv_mem_get_functions());
}

TEST(Memory, TableIsChosenOnceBeforeTheFirstAllocation)
{
    // Null means that no table has been chosen yet. The allocation on the next line settles the
    // choice, and the later install is ignored without an error.
    EXPECT_EQ(zebv_mem_get_functions(), nullptr);
    zebv_mem_free(zebv_mem_alloc(1));
    zeb::test::ErrorCapture errors;
    zebv_mem_set_functions(&kCounting);
    EXPECT_TRUE(errors.seen().empty());
    zebv_mem_free(zebv_mem_alloc(1));
    EXPECT_EQ(allocations, 0);
    EXPECT_NE(zebv_mem_get_functions()->alloc, &counting_alloc);
}

TEST(Memory, TableWithAMissingSlotIsRefused)
{
    zeb::test::ErrorCapture errors;
    ZEB_MEM_FUNCTIONS partial = kCounting;
    partial.zalloc = nullptr;
    zebv_mem_set_functions(&partial);
    // A table with one empty slot is refused as a whole: none of its functions is taken over, and
    // the allocation below runs without reaching counting_alloc.
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x01210001});
    EXPECT_EQ(zebv_mem_get_functions(), nullptr);
    zebv_mem_free(zebv_mem_alloc(8));
    EXPECT_EQ(allocations, 0);
}

TEST(Memory, ReallocOfNullAllocatesAndOfZeroFrees)
{
    void* block = zebv_mem_realloc(nullptr, 16);
    ASSERT_NE(block, nullptr);
    std::memset(block, 7, 16);
    // Size 0 frees the block and returns null, so block must not be used or freed after this.
    EXPECT_EQ(zebv_mem_realloc(block, 0), nullptr);
}

int hook_calls = 0;
BOOLEAN hook_grants(unsigned long)
{
    return ++hook_calls, TRUE;
}
BOOLEAN hook_refuses(unsigned long)
{
    return ++hook_calls, FALSE;
}

// An allocation larger than the address space fails in malloc every time.
constexpr unsigned long kImpossible = ~0UL >> 1;

// Each failing request asks the hook once. If it answers TRUE the allocation is tried again, and a
// second failure returns null without asking again; the three impossible requests thus bring
// hook_calls to 1, 2 and 3.
TEST(Memory, MemoryFullHookGrantsExactlyOneRetry)
{
    zebk_vobj_set_attr(nullptr, ATTR_MEM_FULL_HOOK, reinterpret_cast<long>(&hook_grants));
    EXPECT_EQ(zebv_mem_alloc(kImpossible), nullptr);
    EXPECT_EQ(hook_calls, 1);

    void* block = zebv_mem_alloc(4);
    std::memcpy(block, "abc", 4);
    // A failed realloc leaves the old block with its contents, still owned by the caller, who
    // frees it below.
    EXPECT_EQ(zebv_mem_realloc(block, kImpossible), nullptr);
    EXPECT_EQ(hook_calls, 2);
    EXPECT_STREQ(static_cast<char*>(block), "abc");
    zebv_mem_free(block);

    zebk_vobj_set_attr(nullptr, ATTR_MEM_FULL_HOOK, reinterpret_cast<long>(&hook_refuses));
    EXPECT_EQ(zebv_mem_zalloc(kImpossible), nullptr);
    EXPECT_EQ(hook_calls, 3);
}

TEST(Memory, GlobalBlocksKeepTheirSize)
{
    GMEM empty = zebv_gmem_alloc(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(zebv_gmem_get_size(empty), 0u);
    GMEM grown = zebv_gmem_realloc(empty, 100);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(zebv_gmem_get_size(grown), 100u);
    // Locking yields the handle itself as the address.
    EXPECT_EQ(zebv_gmem_lock(grown), grown);
    EXPECT_TRUE(zebv_gmem_unlock(grown));

    // A size of 2^31 is refused for a new block and for a resize, and the refused resize leaves
    // the block at 100 bytes.
    EXPECT_EQ(zebv_gmem_alloc(0x80000000UL), nullptr);
    EXPECT_EQ(zebv_gmem_realloc(grown, 0x80000000UL), nullptr);
    EXPECT_EQ(zebv_gmem_get_size(grown), 100u);
    EXPECT_TRUE(zebv_gmem_free(grown));
}

TEST(Memory, RepeatCopiesBackToBack)
{
    char buffer[8] = "-------";
    // Three copies of two bytes fill positions 0 to 5 and leave the dash at 6 and the terminator
    // alone. Counts of 0 and -1 below copy nothing.
    EXPECT_EQ(zebv_mem_rep(buffer, "ab", 2, 3), buffer);
    EXPECT_STREQ(buffer, "ababab-");
    zebv_mem_rep(buffer, "zz", 2, 0);
    zebv_mem_rep(buffer, "zz", 2, -1);
    EXPECT_STREQ(buffer, "ababab-");
}

}  // namespace
