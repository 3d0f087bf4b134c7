// A picture handle in the clipboard's format-32 data.
//
// X passes format-32 data as arrays of longs, and keeps only the low 32 bits of each, so a
// 64-bit handle travels as two items, low half first. Reading masks each item: Xlib extends
// the sign of what it receives.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "zeb/types.h"

namespace zeb {

using HandleWords = std::array<long, 2>;

inline HandleWords handle_words(PICTURE picture)
{
    const auto bits = reinterpret_cast<std::uintptr_t>(picture);
    return {static_cast<long>(bits & 0xffffffffU), static_cast<long>((bits >> 32) & 0xffffffffU)};
}

// The handle in the first two items of format-32 data.
inline PICTURE handle_from_words(const void* data)
{
    HandleWords words{};
    std::memcpy(words.data(), data, sizeof words);
    const std::uintptr_t low = static_cast<std::uintptr_t>(words[0]) & 0xffffffffU;
    const std::uintptr_t high = static_cast<std::uintptr_t>(words[1]) & 0xffffffffU;
    return reinterpret_cast<PICTURE>(low | (high << 32));
}

}  // namespace zeb
