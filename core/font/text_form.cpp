// The one-line text form of a font: version, family, style, size and descriptor, separated
// by backslashes.
#include <array>
#include <cstdio>
#include <cstring>

#include "core/error/report.h"
#include "core/font/font.h"
#include "core/memory/allocator.h"
#include "zeb/font.h"
#include "zeb/idmap.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

using zeb::FontRecord;

constexpr MSG_ID kInsufficientBufferSize = 0x01260004;
constexpr MSG_ID kWrongArgumentFormat = 0x00240000;
constexpr MSG_ID kFailedToAllocateHeapMemory = 0x01510001;

constexpr char kVersion[] = "01";
constexpr int kFieldCount = 5;

int write_form(const FontRecord& f, char* buffer, std::size_t size)
{
    const char* family = zebv_idmap_name(f.family);
    // A descriptor that mapping chose belongs to this display, not to the font.
    const char* desc = f.derived == 0 ? zebv_idmap_name(f.desc) : nullptr;
    return std::snprintf(buffer, size, "%s\\%s\\%ld\\%ld\\%s", kVersion,
                         family != nullptr ? family : "", f.style, f.size,
                         desc != nullptr ? desc : "");
}

}  // namespace

extern "C" {

// Returns the bytes used including the terminator, 15 for a form of 14 characters, or 0 on
// failure. A NULL buffer only asks for that size and reports no error. A buffer that is too small
// gets an empty string, never a cut-off form.
ZEB_API long zebv_font_serialize(FONT font, char* buffer, long size)
{
    const FontRecord* f = zeb::live_font(font);
    const int length = f != nullptr ? write_form(*f, nullptr, 0) : -1;
    if (length < 0) {
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    const long needed = static_cast<long>(length) + 1;
    if (buffer == nullptr)
        return needed;
    if (size < needed) {
        if (size > 0)
            buffer[0] = '\0';
        ZEB_REPORT(font, SEV_ERROR, kInsufficientBufferSize);
        return 0;
    }
    write_form(*f, buffer, static_cast<std::size_t>(size));
    return needed;
}

ZEB_API BOOLEAN zebv_font_deserialize(FONT font, const char* text)
{
    if (zeb::live_font(font) == nullptr)
        return FALSE;
    if (text == nullptr) {
        ZEB_REPORT(font, SEV_ERROR, kWrongArgumentFormat);
        return FALSE;
    }
    const std::size_t size = std::strlen(text) + 1;
    // The splitting below writes terminators over the separators, so it works on a copy, which is
    // freed on every return.
    zeb::MemPtr<char> copy(static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(size))));
    if (copy == nullptr) {
        ZEB_REPORT(font, SEV_ERROR, kFailedToAllocateHeapMemory);
        return FALSE;
    }
    std::memcpy(copy.get(), text, size);

    std::array<char*, kFieldCount> fields{copy.get()};
    // Four separators are required. The font is not touched until all are found, so malformed text
    // leaves it as it was. Further backslashes stay in the last field, as part of the descriptor.
    for (int i = 1; i < kFieldCount; ++i) {
        char* separator = std::strchr(fields[i - 1], '\\');
        if (separator == nullptr) {
            ZEB_REPORT(font, SEV_ERROR, kWrongArgumentFormat);
            return FALSE;
        }
        *separator = '\0';
        fields[i] = separator + 1;
    }

    // The version is not checked: every version so far has these five fields.
    zebv_font_set_family(font, fields[1]);
    zebv_font_set_style(font, zebv_str_parse_long(fields[2], nullptr, 0));
    zebv_font_set_size(font, zebv_str_parse_long(fields[3], nullptr, 0));
    // Must stay last, because the setters above drop the descriptor when they change a value. An
    // empty field clears the descriptor the font had before.
    zebv_font_set_native_desc(font, fields[4][0] != '\0' ? fields[4] : nullptr);
    return TRUE;
}

}  // extern "C"
