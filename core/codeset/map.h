// The codeset map record, and the steps that build one from map streams.
//
// A map stream, big-endian: a kind byte (1), the code size of its non-Unicode side (1 or 2),
// a 16-bit entry count, then the entries. An entry of a stream from a set to Unicode is the
// code then its Unicode value; one of a stream from Unicode to a set is the Unicode value then
// the code.
#pragma once

#include <cstdint>
#include <span>

#include "zeb/codeset.h"

namespace zeb {

struct CodesetEntry {
    std::uint16_t from_code;
    std::uint16_t to_code;
    std::uint16_t valid;
};

constexpr long kCodesetMagic = 97171;

}  // namespace zeb

// The count entries lie right after the record, in the order of the stream they came from;
// lookups assume that order is by source code.
struct zeb_codeset_map {
    long magic;
    std::uint16_t from_size;  // bytes per character of the source set
    std::uint16_t to_size;    // bytes per character of the target set
    std::uint16_t count;
};

static_assert(sizeof(zeb_codeset_map) % alignof(zeb::CodesetEntry) == 0);

namespace zeb {

inline std::span<CodesetEntry> entries(zeb_codeset_map* map)
{
    return {reinterpret_cast<CodesetEntry*>(map + 1), map->count};
}

inline std::span<const CodesetEntry> entries(const zeb_codeset_map* map)
{
    return {reinterpret_cast<const CodesetEntry*>(map + 1), map->count};
}

// Whether a handle from outside is a live map; asks the live set before reading the magic.
bool is_codeset_map(const zeb_codeset_map* map);

}  // namespace zeb

extern "C" {

// Reads a stream's header. FALSE after error 0x01510001 when it is short, its kind is not 1
// or its code size not 1 or 2.
BOOLEAN zebvi_str_map_read_header(iostr* stream, unsigned short* code_size, unsigned short* count);
// Reads exactly length bytes of a stream's table. FALSE after error 0x01510001 when the stream
// ends first.
BOOLEAN zebvi_str_map_fill_table(iostr* stream, unsigned char* table, unsigned long length);
// Fills the map's entries from the table of a stream to Unicode: each source code with its
// Unicode value as the target, in the order of the table. The table holds map->count entries.
void zebvi_str_map_map_to_unicode(zeb_codeset_map* map, const unsigned char* table,
                                  unsigned short code_size);
// Applies the table of a stream from Unicode, of count entries. When the entries came from a
// stream to Unicode, each entry whose Unicode value the table names takes the table's target
// code and becomes valid; others stay invalid. Otherwise the table fills the entries, its
// Unicode values becoming the source codes. FALSE after error 0x01510001 when memory is
// exhausted.
BOOLEAN zebvi_str_map_map_from_unicode(zeb_codeset_map* map, const unsigned char* table,
                                       unsigned short code_size, unsigned short count,
                                       BOOLEAN after_to_unicode);

}  // extern "C"
