// Colour names: the X colour names and "gray" or "grey" followed by a percentage.
#include <cctype>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "core/color/color_table.h"
#include "core/error/message_text.h"
#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "zeb/color.h"
#include "zeb/errtxt.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kFailedToAllocateHeapMemory = 0x01510001;
constexpr MSG_ID kEmptyColorName = 0x01530005;
constexpr long kColorNotFoundText = 31403;
constexpr const char* kColorNotFoundDefault = "Named color '%s' not found.\n";
constexpr long kCompareLimit = 32767;

struct Rgb {
    short red;
    short green;
    short blue;
};

// Appends one character lower-cased; a character that does not convert is kept as it is.
void append_lower(std::string_view character, zeb::String& out)
{
    char source[MB_LEN_MAX + 1] = {};
    char lower[MB_LEN_MAX + 1] = {};
    character.copy(source, character.size());
    if (zebk_str_convert_to_lower(lower, source, 1) != 1) {
        out.append(character);
        return;
    }
    const std::string_view converted(lower, character.size());
    out.append(converted.substr(0, converted.find('\0')));
}

// The name without blanks and in lower case, a character at a time in the locale's encoding.
// False when memory fails.
bool compact(std::string_view name, zeb::String& out)
{
    return zeb::try_grow([&] {
        out.reserve(name.size());
        std::mblen(nullptr, 0);
        while (!name.empty()) {
            const int decoded = std::mblen(name.data(), name.size());
            // An undecodable byte stands for itself.
            const auto length = static_cast<std::size_t>(decoded > 0 ? decoded : 1);
            const bool blank =
                length == 1 && std::isspace(static_cast<unsigned char>(name.front())) != 0;
            if (!blank)
                append_lower(name.substr(0, length), out);
            name.remove_prefix(length);
        }
    });
}

// "gray50" and "grey50": p percent of full intensity, truncated, neither clamped nor checked.
bool is_gray_percentage(std::string_view name)
{
    return (name.starts_with("gray") || name.starts_with("grey")) && name.size() > 4 &&
           std::isdigit(static_cast<unsigned char>(name[4])) != 0;
}

short gray_level(const char* digits)
{
    const auto percent = static_cast<unsigned long>(zebv_str_parse_long(digits, nullptr, 0));
    // p x 255 / 100 without overflowing; only the low 16 bits are kept.
    const unsigned long level = percent / 100 * 255 + percent % 100 * 255 / 100;
    return static_cast<short>(static_cast<unsigned short>(level));
}

const zeb::NamedColor* find_in_table(const char* name)
{
    long low = 0;
    long high = static_cast<long>(zeb::ctable.size()) - 1;
    while (low <= high) {
        const long middle = low + (high - low) / 2;
        const auto& row = zeb::ctable[static_cast<std::size_t>(middle)];
        const int order = zebv_str_compare_n_char(name, row.name, kCompareLimit);
        if (order == 0)
            return &row;
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return nullptr;
}

// The application may replace the text, so it is filled as a layout, never used as a format.
void note_not_found(const char* name)
{
    char format[100];
    zebv_str_getstr(kColorNotFoundText, format, sizeof format, kColorNotFoundDefault);
    char line[256];
    zeb::TextBuilder out(line);
    zeb::fill_layout(out, format, {zeb::text_of(name)});
    zebv_debug_printf_va("%s", out.c_str());
}

void store(const Rgb& rgb, short* red, short* green, short* blue)
{
    if (red != nullptr)
        *red = rgb.red;
    if (green != nullptr)
        *green = rgb.green;
    if (blue != nullptr)
        *blue = rgb.blue;
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebv_find_named_color(const char* name, short* red, short* green, short* blue)
{
    zeb::String key;
    if (!compact(name != nullptr ? name : "", key)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocateHeapMemory);
        return FALSE;
    }
    if (key.empty()) {
        ZEB_REPORT(nullptr, SEV_WARNING, kEmptyColorName);
        store({255, 255, 255}, red, green, blue);
        return TRUE;
    }
    if (is_gray_percentage(key)) {
        const short level = gray_level(key.c_str() + 4);
        store({level, level, level}, red, green, blue);
        return TRUE;
    }
    const zeb::NamedColor* row = find_in_table(key.c_str());
    if (row == nullptr) {
        note_not_found(name);
        return FALSE;
    }
    store({row->red, row->green, row->blue}, red, green, blue);
    return TRUE;
}

}  // extern "C"
