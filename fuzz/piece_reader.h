// Cuts a fuzzer's input into the pieces a target needs: numbers and counted byte runs taken
// from the front, with whatever is left at the end. Past the end everything reads as empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zeb::fuzz {

class PieceReader {
public:
    explicit PieceReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::uint8_t byte()
    {
        if (rest_.empty())
            return 0;
        const std::uint8_t b = rest_.front();
        rest_ = rest_.subspan(1);
        return b;
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() << 8 | byte()); }
    // The next count bytes, or as many as are left.
    std::span<const std::uint8_t> take(std::size_t count)
    {
        const std::size_t n = std::min(count, rest_.size());
        const std::span<const std::uint8_t> piece = rest_.first(n);
        rest_ = rest_.subspan(n);
        return piece;
    }
    // A run whose two-byte length comes first.
    std::span<const std::uint8_t> counted() { return take(u16()); }
    std::span<const std::uint8_t> rest() const { return rest_; }

private:
    std::span<const std::uint8_t> rest_;
};

}  // namespace zeb::fuzz
