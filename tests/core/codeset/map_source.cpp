/*
 * Builds small map streams in memory and feeds them to a read stream piece by piece. Both builders
 * share one layout, a four-byte header and then the rows, and differ only in which column takes
 * the set's code size. The source hands its own address to the stream as context, so it must not
 * move while the stream lives.
 */
#include "tests/core/codeset/map_source.h"

#include <algorithm>
#include <cstring>

namespace zeb::test {
namespace {

void put_code(Bytes& out, unsigned char size, std::uint16_t code)
{
    if (size == 2)
        out.push_back(static_cast<unsigned char>(code >> 8));
    out.push_back(static_cast<unsigned char>(code & 0xFF));
}

Bytes stream(unsigned char code_size, const Rows& rows, unsigned char first_size,
             unsigned char second_size)
{
    // The row count goes high byte first, so 300 rows give 1 and 44.
    Bytes out{1, code_size, static_cast<unsigned char>(rows.size() >> 8),
              static_cast<unsigned char>(rows.size() & 0xFF)};
    for (const auto& [first, second] : rows) {
        put_code(out, first_size, first);
        put_code(out, second_size, second);
    }
    return out;
}

}  // namespace

Bytes to_unicode_stream(unsigned char code_size, const Rows& rows)
{
    return stream(code_size, rows, code_size, 2);
}

Bytes from_unicode_stream(unsigned char code_size, const Rows& rows)
{
    return stream(code_size, rows, 2, code_size);
}

MapSource::MapSource(Bytes bytes, std::size_t chunk)
    : bytes_(std::move(bytes)),
      chunk_(chunk),
      stream_(zebv_iostr_create_read(this, get_bytes, nullptr))
{
}

MapSource::~MapSource()
{
    zebv_iostr_destroy(stream_);
}

long MapSource::get_bytes(iostr* stream, long count, void* buffer)
{
    auto* self = static_cast<MapSource*>(zebv_iostr_get_context(stream));
    // With 10 bytes left and a chunk of 4, large requests give 4, 4, 2 and then 0.
    const std::size_t n = std::min({static_cast<std::size_t>(count), self->chunk_, self->unread()});
    if (n > 0)
        std::memcpy(buffer, self->bytes_.data() + self->at_, n);
    self->at_ += n;
    return static_cast<long>(n);
}

}  // namespace zeb::test
