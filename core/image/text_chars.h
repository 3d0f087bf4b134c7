// The characters of the text image formats: C source written in ASCII.
#pragma once

namespace zeb::image_text {

inline bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

inline bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit, or -1 for any other character.
inline int hex_value(char c)
{
    if (is_digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace zeb::image_text
