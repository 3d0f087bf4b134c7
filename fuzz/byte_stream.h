// The fuzzer's input as a read stream, for the readers that take an iostr.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "zeb/iostr.h"

namespace zeb::fuzz {

// Serves the bytes through get_bytes, and their size through num_bytes, as a file would.
class ByteStream {
public:
    explicit ByteStream(std::span<const std::uint8_t> bytes);
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    // NULL when memory is exhausted.
    iostr* get() const { return stream_; }

private:
    static long get_bytes(iostr* stream, long count, void* buffer);
    static long num_bytes(iostr* stream);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    iostr* stream_;
};

}  // namespace zeb::fuzz
