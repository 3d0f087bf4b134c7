// Counting the characters of a text and the bytes they take.
#include <algorithm>
#include <cstring>

#include "core/string/decode.h"
#include "core/string/strinfo.h"
#include "zeb/str.h"

using zeb::str::multibyte_mode;
using zeb::str::next;
using zeb::str::or_empty;

extern "C" {

ZEB_API long zebv_str_get_char_count(const char* text)
{
    text = or_empty(text);
    if (!multibyte_mode())
        return static_cast<long>(std::strlen(text));
    long count = 0;
    for (; *text != '\0'; ++count)
        text += next(text).length;
    return count;
}

ZEB_API long zebv_str_get_n_char_count(const char* text, long size, long* bytes)
{
    text = or_empty(text);
    size = std::max(size, 0L);
    long count = 0;
    long used = 0;
    if (!multibyte_mode()) {
        count = used = static_cast<long>(strnlen(text, static_cast<std::size_t>(size)));
    } else {
        while (used < size && text[used] != '\0') {
            const int length = next(text + used).length;
            if (length > size - used)
                break;
            used += length;
            ++count;
        }
    }
    if (bytes != nullptr)
        *bytes = used;
    return count;
}

ZEB_API long zebv_str_get_n_char_size(const char* text, long n)
{
    if (text == nullptr || n < 0)
        return 0;
    if (!multibyte_mode())
        return static_cast<long>(strnlen(text, static_cast<std::size_t>(n)));
    const char* p = text;
    for (long i = 0; i < n && *p != '\0'; ++i)
        p += next(p).length;
    return static_cast<long>(p - text);
}

}  // extern "C"
