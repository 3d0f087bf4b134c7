// Building codeset maps from map streams, and their lifetime.
#include "core/codeset/map.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/memory/live.h"
#include "zeb/errtxt.h"

namespace {

// Builds codeset maps out of one or two byte streams, and checks, dumps and frees them. Creation
// reads the headers, allocates a record with its entries right behind it, loads the first stream's
// table and then applies the second. With two streams Unicode is the meeting point: the first
// leaves Unicode values as targets and the second replaces them with target codes. With one
// stream, Unicode itself is the other side. A finished map enters the live set, which the later
// calls ask before they touch a handle.
constexpr MSG_ID kBadMapStream = 0x01510001;  // also what a memory failure reports
constexpr MSG_ID kInvalidHandle = 0x01220001;
constexpr unsigned char kMapStreamKind = 1;
constexpr std::size_t kHeaderBytes = 4;

std::uint16_t code_at(const unsigned char* bytes, unsigned short size)
{
    // The high byte comes first: 0x20, 0xAC gives 0x20AC. Any size other than 2 reads a single
    // byte.
    return size == 2 ? static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]) : bytes[0];
}

// A caller's get_bytes may hand over less than asked for; keep asking until it gives nothing.
bool read_exactly(iostr* stream, unsigned char* buffer, unsigned long length)
{
    unsigned long have = 0;
    while (have < length) {
        const long want = static_cast<long>(length - have);
        const long got = stream->get_bytes(stream, want, buffer + have);
        // A count above the request is refused too, because it would carry have past length and
        // pass for success.
        if (got <= 0 || got > want)
            return false;
        have += static_cast<unsigned long>(got);
    }
    return true;
}

std::size_t entry_bytes(unsigned short code_size)
{
    // A row is one code plus a two-byte Unicode value: 3 bytes for one-byte codes, 4 for two-byte
    // codes.
    return static_cast<std::size_t>(code_size) + 2;
}

struct StreamHeader {
    unsigned short code_size = 0;
    unsigned short count = 0;
};

bool read_header(iostr* stream, StreamHeader& header)
{
    // An absent stream counts as read and leaves its header at zero, so a map with one stream gets
    // through.
    return stream == nullptr ||
           zebvi_str_map_read_header(stream, &header.code_size, &header.count) != FALSE;
}

bool read_table(iostr* stream, const StreamHeader& header, zeb::Vector<unsigned char>& table)
{
    // Three rows of two-byte codes take 3 * 4 = 12 bytes. The vector may still hold the other
    // stream's table, so it is sized anew.
    const std::size_t length = header.count * entry_bytes(header.code_size);
    if (!zeb::try_grow([&] { table.resize(length); })) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadMapStream);
        return false;
    }
    return zebvi_str_map_fill_table(stream, table.data(), length) != FALSE;
}

void make_all_valid(zeb_codeset_map* map)
{
    for (zeb::CodesetEntry& entry : zeb::entries(map))
        entry.valid = TRUE;
}

// Joins the entries, whose targets are still Unicode values, with a table from Unicode. The
// entries are found through an index by Unicode value, taken before any target is replaced.
bool join(zeb_codeset_map* map, const unsigned char* table, unsigned short code_size,
          unsigned short count)
{
    using Key = std::pair<std::uint16_t, std::uint16_t>;  // Unicode value, entry index
    const std::span<zeb::CodesetEntry> all = zeb::entries(map);
    zeb::Vector<Key> by_unicode;
    // With the full size reserved here, the appends below need no further memory and cannot fail.
    if (!zeb::try_grow([&] { by_unicode.reserve(all.size()); })) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadMapStream);
        return false;
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        by_unicode.emplace_back(all[i].to_code, static_cast<std::uint16_t>(i));
    // Pairs sort by Unicode value and then by index, so entries sharing a value lie side by side
    // and a search with index 0 lands on the first of them.
    std::sort(by_unicode.begin(), by_unicode.end());

    // Every source code of a Unicode value takes its target; the first target named for a
    // Unicode value is the one kept.
    const std::size_t step = entry_bytes(code_size);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* row = table + i * step;
        const std::uint16_t unicode = code_at(row, 2);
        const std::uint16_t target = code_at(row + 2, code_size);
        auto found = std::lower_bound(by_unicode.begin(), by_unicode.end(), Key{unicode, 0});
        for (; found != by_unicode.end() && found->first == unicode; ++found) {
            zeb::CodesetEntry& entry = all[found->second];
            // An entry that is already valid has had its target replaced. If 0x80 and 0x88 both
            // hold 0x20AC, a row 0x20AC, 0xA4 gives both 0xA4, and a later row for 0x20AC changes
            // neither.
            if (entry.valid == FALSE) {
                entry.to_code = target;
                entry.valid = TRUE;
            }
        }
    }
    return true;
}

}  // namespace

namespace zeb {

bool is_codeset_map(const zeb_codeset_map* map)
{
    // The order matters: a pointer that is not in the live set is never dereferenced.
    return live::contains(map, live::Kind::codeset_map) && map->magic == kCodesetMagic;
}

}  // namespace zeb

extern "C" {

BOOLEAN zebvi_str_map_read_header(iostr* stream, unsigned short* code_size, unsigned short* count)
{
    unsigned char header[kHeaderBytes];
    // Bytes 1, 2, 0, 3 announce two-byte codes and three entries. The outputs are written only
    // once all checks pass.
    if (stream == nullptr || stream->get_bytes == nullptr ||
        !read_exactly(stream, header, kHeaderBytes) || header[0] != kMapStreamKind ||
        (header[1] != 1 && header[1] != 2)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadMapStream);
        return FALSE;
    }
    *code_size = header[1];
    *count = code_at(header + 2, 2);
    return TRUE;
}

BOOLEAN zebvi_str_map_fill_table(iostr* stream, unsigned char* table, unsigned long length)
{
    if (!read_exactly(stream, table, length)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadMapStream);
        return FALSE;
    }
    return TRUE;
}

void zebvi_str_map_map_to_unicode(zeb_codeset_map* map, const unsigned char* table,
                                  unsigned short code_size)
{
    const std::size_t step = entry_bytes(code_size);
    const std::span<zeb::CodesetEntry> all = zeb::entries(map);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const unsigned char* row = table + i * step;
        // Entries start out invalid, which is how join tells the ones it has not reached yet.
        all[i] = {code_at(row, code_size), code_at(row + code_size, 2), FALSE};
    }
}

BOOLEAN zebvi_str_map_map_from_unicode(zeb_codeset_map* map, const unsigned char* table,
                                       unsigned short code_size, unsigned short count,
                                       BOOLEAN after_to_unicode)
{
    if (after_to_unicode != FALSE)
        return join(map, table, code_size, count) ? TRUE : FALSE;

    const std::size_t step = entry_bytes(code_size);
    const std::span<zeb::CodesetEntry> all = zeb::entries(map);
    // Stops at the shorter of the map and the table, so neither is overrun.
    for (std::size_t i = 0; i < all.size() && i < count; ++i) {
        const unsigned char* row = table + i * step;
        all[i] = {code_at(row, 2), code_at(row + 2, code_size), FALSE};
    }
    return TRUE;
}

ZEB_API CODESET_MAP zebv_str_create_codeset_map(iostr* from, iostr* to)
{
    if (from == nullptr && to == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadMapStream);
        return nullptr;
    }
    StreamHeader from_header;
    StreamHeader to_header;
    if (!read_header(from, from_header) || !read_header(to, to_header))
        return nullptr;
    // The first stream alone fixes the number of entries. The second may have more or fewer rows,
    // since join finds entries by value and not by position.
    const unsigned short count = from != nullptr ? from_header.count : to_header.count;
    if (count == 0) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadMapStream);
        return nullptr;
    }

    const std::size_t bytes = sizeof(zeb_codeset_map) + count * sizeof(zeb::CodesetEntry);
    zeb::MemPtr<zeb_codeset_map> map(
        static_cast<zeb_codeset_map*>(zebv_mem_zalloc(static_cast<unsigned long>(bytes))));
    if (map == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadMapStream);
        return nullptr;
    }
    map->magic = zeb::kCodesetMagic;
    // An absent side is Unicode, whose codes take two bytes.
    map->from_size = from != nullptr ? from_header.code_size : 2;
    map->to_size = to != nullptr ? to_header.code_size : 2;
    map->count = count;

    zeb::Vector<unsigned char> table;
    // This table must go in before the other one, because join looks up the Unicode values it
    // leaves as targets.
    if (from != nullptr) {
        if (!read_table(from, from_header, table))
            return nullptr;
        zebvi_str_map_map_to_unicode(map.get(), table.data(), from_header.code_size);
    }
    if (to != nullptr) {
        if (!read_table(to, to_header, table) ||
            zebvi_str_map_map_from_unicode(map.get(), table.data(), to_header.code_size,
                                           to_header.count,
                                           from != nullptr ? TRUE : FALSE) == FALSE)
            return nullptr;
    }
    // No join runs for a single stream, so without this every entry would stay invalid and
    // translation would drop its character.
    if (from == nullptr || to == nullptr)
        make_all_valid(map.get());

    // Registering comes last, so a half-built map is never in the live set. Ownership passes to
    // the caller only with the release below.
    if (!zeb::live::add(map.get(), zeb::live::Kind::codeset_map)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadMapStream);
        return nullptr;
    }
    return map.release();
}

ZEB_API void zebv_str_destroy_codeset_map(CODESET_MAP map)
{
    if (!zeb::is_codeset_map(map)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kInvalidHandle);
        return;
    }
    // The handle leaves the live set before its memory is freed, so an address that is handed out
    // again is not mistaken for this map.
    zeb::live::remove(map);
    map->magic = 0;
    zebv_mem_free(map);
}

ZEB_API void zebv_str_dump_codeset_map(CODESET_MAP map)
{
    if (!zeb::is_codeset_map(map)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kInvalidHandle);
        return;
    }
    zebv_debug_printf_va("magic number =       %ld", map->magic);
    zebv_debug_printf_va("from_max_byte_size = %ld", static_cast<long>(map->from_size));
    zebv_debug_printf_va("to_max_byte_size =   %ld", static_cast<long>(map->to_size));
    zebv_debug_printf_va("count =              %ld", static_cast<long>(map->count));
    zebv_debug_printf_va("**** table info ********************************");
    for (const zeb::CodesetEntry& entry : zeb::entries(map)) {
        zebv_debug_printf_va("    %X    %X", static_cast<unsigned>(entry.from_code),
                             static_cast<unsigned>(entry.to_code));
    }
}

}  // extern "C"
