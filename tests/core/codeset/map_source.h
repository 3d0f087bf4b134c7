// Map streams built in memory, read through a caller stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "zeb/iostr.h"

namespace zeb::test {

using Bytes = std::vector<unsigned char>;
using Rows = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

// A stream from a set to Unicode: rows of {code, Unicode value}.
Bytes to_unicode_stream(unsigned char code_size, const Rows& rows);
// A stream from Unicode to a set: rows of {Unicode value, code}.
Bytes from_unicode_stream(unsigned char code_size, const Rows& rows);

// Hands its bytes to a read stream, at most chunk bytes a call.
class MapSource {
public:
    explicit MapSource(Bytes bytes, std::size_t chunk = SIZE_MAX);
    ~MapSource();
    MapSource(const MapSource&) = delete;
    MapSource& operator=(const MapSource&) = delete;

    iostr* stream() const { return stream_; }
    std::size_t unread() const { return bytes_.size() - at_; }

private:
    static long get_bytes(iostr* stream, long count, void* buffer);
    Bytes bytes_;
    std::size_t chunk_;
    std::size_t at_ = 0;
    iostr* stream_;
};

}  // namespace zeb::test
