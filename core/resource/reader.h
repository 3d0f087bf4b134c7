// The resource file reader's position, index and read cache, for its decoders.
#pragma once

#include <cstdint>

namespace zeb::furl {

// One resource of the index; offset and size lie within the data.
struct IndexEntry {
    std::uint16_t id;
    std::uint16_t type;
    long size;
    long offset;
};

bool is_open();
// The reader's position in the data.
long tell();
void seek(long position);
// Reads at the position through the read cache and moves past what it read; false when not
// all of it could be read.
bool read(void* buffer, long length);
// Positions the reader at the start of the resource, loaded into the cache where it fits;
// false when there is none, and after a report when the index cannot be read or places the
// resource outside the data.
bool find(int type, int id, IndexEntry& found);
// Whether the last byte of the resource can be read, which tells that the data really holds
// it before a buffer of its size is made.
bool reaches_end(const IndexEntry& entry);

}  // namespace zeb::furl
