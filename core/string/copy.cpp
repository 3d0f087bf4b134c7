// Copying, appending and duplicating texts by whole characters.
#include "core/string/copy.h"

#include <cstring>

#include "core/error/report.h"
#include "core/string/decode.h"
#include "core/string/messages.h"
#include "core/string/strinfo.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace zeb::str {
namespace {

// A count of the C library's byte functions, which take n as an int.
std::size_t as_byte_count(long n)
{
    // A negative count has to become 0 here; converted directly to an unsigned size it would turn
    // into a huge one.
    const int count = static_cast<int>(n);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Writes one character of the source; an invalid byte becomes a blank.
void put_char(char* destination, const char* source, const Char& c)
{
    // An invalid character has length 1, so the blank takes as many bytes as the caller then
    // advances.
    if (c.valid)
        std::memcpy(destination, source, static_cast<std::size_t>(c.length));
    else
        *destination = ' ';
}

}  // namespace

void terminate_copy(char* destination, long count)
{
    // The test for 0 comes first because destination[-1] must not be read. After copying "abc"
    // with a count of 3 the last byte is 'c', so destination[3] is set to zero.
    if (count == 0 || destination[count - 1] != '\0')
        destination[count] = '\0';
}

void copy_terminated(char* destination, const char* source, long size)
{
    // One byte is held back for the terminator: with a size of 5, "abcdef" leaves "abcd" and a
    // zero. A null source or a size of 1 copies nothing and leaves an empty text.
    terminate_copy(destination, zebv_str_copy_n_size(destination, source, size - 1));
}

}  // namespace zeb::str

using zeb::str::as_byte_count;
using zeb::str::Char;
using zeb::str::multibyte_mode;
using zeb::str::next;
using zeb::str::put_char;
using zeb::str::terminate_copy;

extern "C" {

// Gives the bytes written, including the terminator if the source ended within n characters.
// Otherwise the result is not terminated, and callers pass the count to terminate_copy.
ZEB_API long zebv_str_copy_n_char(char* destination, const char* source, long n)
{
    if (destination == nullptr || source == nullptr || n <= 0)
        return 0;
    if (!multibyte_mode()) {
        // In this mode strncpy fills the rest with zeros, so n bytes are written even for a short
        // source.
        std::strncpy(destination, source, static_cast<std::size_t>(n));
        return n;
    }
    long written = 0;
    for (long count = 0; count < n; ++count) {
        if (*source == '\0') {
            destination[written] = '\0';
            return written + 1;
        }
        const Char c = next(source);
        put_char(destination + written, source, c);
        written += c.length;
        source += c.length;
    }
    return written;
}

ZEB_API long zebv_str_copy_n_size(char* destination, const char* source, long size)
{
    if (destination == nullptr || source == nullptr || size <= 0)
        return 0;
    if (!multibyte_mode()) {
        std::strncpy(destination, source, static_cast<std::size_t>(size));
        return size;
    }
    long written = 0;
    while (*source != '\0') {
        const Char c = next(source);
        // A character is never split. With a size of 4 and two characters of 3 bytes, the first is
        // copied and 3 is returned, without a terminator.
        if (c.length > size - written)
            return written;
        put_char(destination + written, source, c);
        written += c.length;
        source += c.length;
    }
    // The text filled the destination exactly, so there is no room for a terminator.
    if (written == size)
        return written;
    destination[written] = '\0';
    return written + 1;
}

ZEB_API char* zebv_str_concat_n_char(char* text, const char* source, long n)
{
    if (text == nullptr || source == nullptr)
        return text;
    if (!multibyte_mode())
        return std::strncat(text, source, as_byte_count(n));
    char* end = text + std::strlen(text);
    // The copy starts on the old terminator. When nothing is copied the count is 0, and the
    // terminator is written back at the same place.
    terminate_copy(end, zebv_str_copy_n_char(end, source, n));
    return text;
}

ZEB_API char* zebv_str_duplicate(const char* text)
{
    if (text == nullptr)
        return nullptr;
    // The terminator is part of the size, so the copy below brings it along.
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(zebv_mem_alloc(size));
    if (copy == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::str::kOutOfMemory);
        return nullptr;
    }
    std::memcpy(copy, text, size);
    return copy;
}

}  // extern "C"
