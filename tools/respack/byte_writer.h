// Big-endian output of the resource data.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/respack/model.h"

namespace respack {

// Appends to one growing buffer, high byte first. The wider methods are built on the narrower
// ones, so the byte order is settled in u16 and patch16 alone.
class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v)
    {
        u8(static_cast<std::uint8_t>(v >> 8));
        u8(static_cast<std::uint8_t>(v));
    }
    void u32(std::uint32_t v)
    {
        u16(static_cast<std::uint16_t>(v >> 16));
        u16(static_cast<std::uint16_t>(v));
    }
    void raw(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void raw(const std::vector<std::uint8_t>& data)
    {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }
    // A 16-bit length and the bytes, without terminator.
    void text(std::string_view text)
    {
        // The length is cut to 16 bits while raw appends every byte, so the text must not exceed
        // 65535 bytes or a reader would lose its place.
        u16(static_cast<std::uint16_t>(text.size()));
        raw(text);
    }
    // A 16-bit count, then {tag, length, bytes} for each entry.
    void tagged(const UserData& data)
    {
        u16(static_cast<std::uint16_t>(data.size()));
        for (const TaggedText& t : data) {
            u16(t.tag);
            text(t.text);
        }
    }
    void zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    // Overwrite values written earlier.
    void patch16(std::size_t at, std::uint16_t v)
    {
        // at() throws when the position has not been written yet, so a patch cannot lengthen the
        // data; reserve the room first.
        bytes_.at(at) = static_cast<std::uint8_t>(v >> 8);
        bytes_.at(at + 1) = static_cast<std::uint8_t>(v);
    }
    void patch32(std::size_t at, std::uint32_t v)
    {
        patch16(at, static_cast<std::uint16_t>(v >> 16));
        patch16(at + 2, static_cast<std::uint16_t>(v));
    }

    std::size_t size() const { return bytes_.size(); }
    // Moves the buffer out, so this has to be the last call on the writer.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace respack
