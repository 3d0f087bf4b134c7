// An allocator that fails on request, for walking every allocation of a piece of code.
#pragma once

#include <functional>

namespace zeb::test {

// Installs the failing allocator as the toolkit's allocator. Call it first in the case: the
// allocator can only be chosen before the first allocation of the process.
void install_failing_allocator();

// Makes the nth allocation from now fail (alloc, zalloc and realloc count alike); 0 fails none.
void fail_allocation(long n);
// Whether the allocation chosen by fail_allocation has failed.
bool allocation_failed();
// Blocks handed out and not yet freed.
long blocks_in_use();
// Whether the block was handed out and not yet freed.
bool holds_block(const void* block);
// Allocations asked for since the last fail_allocation, the failed one included.
long allocations_requested();

// Runs the scenario with its first allocation failing, then its second, and so on, until a run
// passes without reaching the chosen allocation. The scenario checks its own results, asking
// allocation_failed() which value to expect, and must leave no block behind; that is checked
// here, so make lasting state (a module's context, the table of live records) before. Returns
// the number of runs.
long for_each_failing_allocation(const std::function<void()>& scenario);

}  // namespace zeb::test
