// Reading a text character by character through the locale's multibyte decoder.
#pragma once

#include <cstddef>

namespace zeb::str {

// No character of a supported encoding is longer.
inline constexpr std::size_t kMaxCharBytes = 16;

// One character as the stepping functions see it. An invalid sequence stands for its first
// byte: a character of one byte whose value is that byte.
struct Char {
    wchar_t wc;  // 0 at the terminator
    int length;  // in bytes, at least 1
    bool valid;
};

// The character at p, decoded from at most `available` bytes (at least 1). Says nothing
// about an invalid sequence.
Char peek(const char* p, std::size_t available = kMaxCharBytes);
// The same, warning about an invalid sequence.
Char next(const char* p, std::size_t available = kMaxCharBytes);
void warn_invalid();

// Texts that the C library must not see as NULL.
inline const char* or_empty(const char* text)
{
    return text != nullptr ? text : "";
}

}  // namespace zeb::str
