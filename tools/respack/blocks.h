// The resource data as numbered blocks of the UID file. Block 10000 holds the stream header
// "total first size"; block k of the data is block first + k.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace respack {

constexpr std::uint16_t kHeaderBlock = 10000;
constexpr std::uint16_t kLastBlock = 32767;
// uil takes a literal of at most 65,500 characters; two hexadecimal digits a byte.
constexpr std::size_t kMaxBlockSize = 32000;
constexpr std::size_t kDefaultBlockSize = 8000;

struct BlockPlan {
    std::size_t total = 0;  // bytes of data
    std::size_t size = 0;   // bytes a block
    std::uint16_t first = 0;
    std::size_t count = 0;
};

// Numbers the blocks: from 1 when they all fit below the header block, else from 10001.
// nullopt when even that range is too short; reason says so.
std::optional<BlockPlan> plan_blocks(std::size_t total, std::size_t block_size,
                                     std::string& reason);

// The header block's text, as the stream reads it with "%ld %hd %hd".
std::string header_text(const BlockPlan& plan);

}  // namespace respack
