/*
 * Lets a span of bytes be read as a stream; the callbacks find the object through the stream's
 * context, so it and the bytes must outlive the reading.
 */
#include "fuzz/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace zeb::fuzz {

ByteStream::ByteStream(std::span<const std::uint8_t> bytes)
    : bytes_(bytes), stream_(zebv_iostr_create_read(this, get_bytes, num_bytes))
{
}

ByteStream::~ByteStream()
{
    zebv_iostr_destroy(stream_);
}

long ByteStream::get_bytes(iostr* stream, long count, void* buffer)
{
    auto* self = static_cast<ByteStream*>(zebv_iostr_get_context(stream));
    if (count <= 0)
        return 0;
    // at_ never passes the size, so the subtraction cannot wrap. With 10 bytes, reads of 8 give 8,
    // 2, then -1.
    const std::size_t n =
        std::min(self->bytes_.size() - self->at_, static_cast<std::size_t>(count));
    if (n == 0)
        return -1;
    std::memcpy(buffer, self->bytes_.data() + self->at_, n);
    self->at_ += n;
    return static_cast<long>(n);
}

long ByteStream::num_bytes(iostr* stream)
{
    return static_cast<long>(
        static_cast<ByteStream*>(zebv_iostr_get_context(stream))->bytes_.size());
}

}  // namespace zeb::fuzz
