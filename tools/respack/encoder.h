// The portable resource data: header, resources and the index that finds them.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/respack/model.h"

namespace respack {

constexpr std::uint32_t kMagic = 0xDEADC0DE;
constexpr std::uint16_t kVersion = 4;

// Resource types of the index.
enum class ResourceType : std::uint16_t {
    menu = 0,
    dialog = 1,
    accelerators = 2,
    string = 3,
    raw = 4,
    window = 5,
    font = 6,
    image = 7,
};

// Index entries come in pages of this many; a reader may read a page whole.
constexpr std::size_t kIndexPage = 256;
constexpr std::size_t kIndexEntrySize = 12;

// The resource data of a checked description: big-endian throughout, the index sorted by type
// and id and padded with zero bytes to whole pages. Sizes that do not fit the format are the
// reader's checks, made earlier.
std::vector<std::uint8_t> encode(const Description& description);

}  // namespace respack
