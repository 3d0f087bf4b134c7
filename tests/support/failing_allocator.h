// An allocator that fails a chosen allocation and keeps the blocks it has handed out, to show
// that every failure path gives its failure value and gives back what it took.
#pragma once

namespace zeb::test {

class FailingAllocator {
public:
    // Installs it as the toolkit's allocator; false when another one was chosen first.
    static bool install();
    // The nth allocation from now fails (1: the next one); 0 lets every one succeed.
    static void fail_at(long n);
    // Allocations asked for since the last fail_at, the failed one included.
    static long requests();
    // Blocks handed out and not yet freed.
    static long blocks();
    static bool holds(const void* block);
};

}  // namespace zeb::test
