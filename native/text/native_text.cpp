// Native text: in this layer it is the multibyte text itself.
#include <cstdlib>
#include <cstring>

#include "zeb/str.h"

namespace {

// Characters are at most this long in any locale the toolkit supports.
constexpr std::size_t kMaxCharBytes = 16;

// The length of the character at text; an undecodable byte is stepped over alone.
std::size_t char_bytes(const char* text)
{
    const int bytes = std::mblen(text, kMaxCharBytes);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 1;
}

}  // namespace

extern "C" {

ZEB_API void zebk_str_convert_mbs_to_nchars(char* destination, const char* source)
{
    if (destination != nullptr && source != nullptr && destination != source)
        std::memmove(destination, source, std::strlen(source) + 1);
}

ZEB_API char* zebk_str_get_prev_char(const char* text, const char* position)
{
    if (text == nullptr || position == nullptr)
        return nullptr;
    std::mblen(nullptr, 0);
    for (const char* current = text; *current != '\0';) {
        const char* next = current + char_bytes(current);
        if (next == position)
            return const_cast<char*>(current);
        current = next;
    }
    return nullptr;
}

}  // extern "C"
