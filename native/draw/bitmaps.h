// The 16 by 16 bitmaps of the grey stipples and the hatched brushes, in XBM bit order: the
// least significant bit of each byte is the leftmost pixel, and each row is two equal bytes.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "zeb/tools.h"

namespace zeb {

constexpr int kPatternSize = 16;
using Bitmap = std::array<unsigned char, kPatternSize * kPatternSize / 8>;

// A bitmap whose rows repeat the given row bytes from row 0.
constexpr Bitmap repeating_rows(std::initializer_list<unsigned char> period)
{
    Bitmap bits{};
    for (std::size_t row = 0; row < kPatternSize; ++row) {
        const unsigned char byte = period.begin()[row % period.size()];
        bits[2 * row] = byte;
        bits[2 * row + 1] = byte;
    }
    return bits;
}

inline constexpr Bitmap kLightGrayBits = repeating_rows({0x11, 0x44});
inline constexpr Bitmap kGrayBits = repeating_rows({0x55, 0xAA});
inline constexpr Bitmap kDarkGrayBits = repeating_rows({0xEE, 0xBB});

inline constexpr Bitmap kHorizontalBits = repeating_rows({0xFF, 0x00, 0x00, 0x00});
inline constexpr Bitmap kVerticalBits = repeating_rows({0x11});
inline constexpr Bitmap kForwardDiagonalBits = repeating_rows({0x22, 0x11, 0x88, 0x44});
inline constexpr Bitmap kBackwardDiagonalBits = repeating_rows({0x44, 0x88, 0x11, 0x22});
inline constexpr Bitmap kCrossBits = repeating_rows({0xFF, 0x11, 0x11, 0x11});
inline constexpr Bitmap kDiagonalCrossBits =
    repeating_rows({0x41, 0x80, 0x41, 0x22, 0x14, 0x08, 0x14, 0x22});

// The hatch of each brush pattern; NULL for the patterns that are not hatched.
constexpr int kHatchRowCount = 11;
inline constexpr const Bitmap* kHatchBits[kHatchRowCount] = {
    nullptr,                 // PATTERN_NONE
    nullptr,                 // PATTERN_HOLLOW
    nullptr,                 // PATTERN_SOLID
    &kHorizontalBits,        // PATTERN_HORZ
    &kVerticalBits,          // PATTERN_VERT
    &kForwardDiagonalBits,   // PATTERN_FDIAG
    &kBackwardDiagonalBits,  // PATTERN_BDIAG
    &kCrossBits,             // PATTERN_CROSS
    &kDiagonalCrossBits,     // PATTERN_DIAGCROSS
    nullptr,                 // PATTERN_RUBBER
    nullptr,
};

// The hatch of a brush pattern, NULL for one that is not hatched.
constexpr const Bitmap* hatch_bits(int pattern)
{
    return pattern >= 0 && pattern < kHatchRowCount ? kHatchBits[pattern] : nullptr;
}

}  // namespace zeb
