/*
 * Works out how many blocks the resource data needs and which numbers they take, and writes that
 * plan as the header text.
 */
#include "tools/respack/blocks.h"

namespace respack {

std::optional<BlockPlan> plan_blocks(std::size_t total, std::size_t block_size, std::string& reason)
{
    BlockPlan plan{total, block_size, 1, (total + block_size - 1) / block_size};
    // With blocks of 8000 bytes, 80,000,000 bytes need 10000 blocks; counted from 1, the last
    // would take the header's number, so they start at 10001.
    if (plan.count >= kHeaderBlock) {
        plan.first = kHeaderBlock + 1;
        if (plan.count > std::size_t{kLastBlock} - kHeaderBlock) {
            reason = "the resource data of " + std::to_string(total) + " bytes needs " +
                     std::to_string(plan.count) + " blocks of " + std::to_string(block_size) +
                     " bytes, more than a UID file can number; choose larger blocks";
            return std::nullopt;
        }
    }
    return plan;
}

std::string header_text(const BlockPlan& plan)
{
    return std::to_string(plan.total) + ' ' + std::to_string(plan.first) + ' ' +
           std::to_string(plan.size);
}

}  // namespace respack
