// Translating text through a codeset map.
#include <algorithm>

#include "core/codeset/map.h"
#include "core/error/report.h"

namespace {

// Translates a zero-terminated text character by character, looking each code up in the map's
// entries and writing its target code. Character widths on both sides come from the map, and
// two-byte codes are read and written high byte first. Characters without a usable target are left
// out, so the result, a count of characters written, can be smaller than the source's.
constexpr MSG_ID kInvalidHandle = 0x01220001;
constexpr MSG_ID kNullBuffer = 0x0121000B;
constexpr std::uint16_t kFirstPrintable = 32;

const zeb::CodesetEntry* find(std::span<const zeb::CodesetEntry> entries, std::uint16_t code)
{
    // The binary search relies on entries in ascending order of from_code.
    const auto found = std::lower_bound(entries.begin(), entries.end(), code,
                                        [](const zeb::CodesetEntry& entry, std::uint16_t wanted) {
                                            return entry.from_code < wanted;
                                        });
    return found != entries.end() && found->from_code == code ? &*found : nullptr;
}

// The target code of a source character, or false when it is dropped.
bool target_of(std::span<const zeb::CodesetEntry> entries, std::uint16_t code,
               std::uint16_t& target)
{
    const zeb::CodesetEntry* entry = find(entries, code);
    // Control codes missing from the map pass through unchanged: 10 stays 10, while an unlisted
    // 200 is dropped.
    if (entry == nullptr) {
        target = code;
        return code < kFirstPrintable;
    }
    target = entry->to_code;
    // A zero target is dropped too, since written out it would read as the end of the text.
    return entry->valid != 0 && target != 0;
}

}  // namespace

extern "C" {

ZEB_API long zebv_str_translate_codeset(CODESET_MAP map, const char* source, char* destination,
                                        long size)
{
    if (!zeb::is_codeset_map(map)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kInvalidHandle);
        return -1;
    }
    if (source == nullptr || destination == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNullBuffer);
        return -1;
    }
    const std::span<const zeb::CodesetEntry> entries = zeb::entries(map);
    const bool wide_source = map->from_size == 2;
    const long width = map->to_size == 2 ? 2 : 1;
    const auto* in = reinterpret_cast<const unsigned char*>(source);
    auto* out = reinterpret_cast<unsigned char*>(destination);

    long written = 0;
    long characters = 0;
    // The step sits in the loop header so that a dropped character is also passed over.
    for (;; in += wide_source ? 2 : 1) {
        // In a two-byte text only a zero character ends it; a zero high byte does not.
        const std::uint16_t code =
            wide_source ? static_cast<std::uint16_t>(in[0] << 8 | in[1]) : in[0];
        if (code == 0)
            break;
        std::uint16_t target = 0;
        if (!target_of(entries, code, target))
            continue;
        // A character is written whole or not at all: with two-byte targets and a size of 5, the
        // third would need 6 bytes, so the result is 2.
        if (written + width > size)
            return characters;
        if (width == 2)
            out[written++] = static_cast<unsigned char>(target >> 8);
        out[written++] = static_cast<unsigned char>(target & 0xFF);
        ++characters;
    }
    out[written] = '\0';
    return characters;
}

}  // extern "C"
