// Character classes and case of single-byte characters.
#include <cctype>
#include <climits>
#include <cstdlib>

#include "core/string/decode.h"
#include "core/string/strinfo.h"
#include "zeb/str.h"

namespace {

using Test = int (*)(int);
using Convert = long (*)(char*, const char*, long);

// Applies a class test to the first character of text when that is a single byte.
int classify(const char* text, Test test)
{
    // The terminator belongs to no class here, not even to the control characters.
    if (text == nullptr || *text == '\0')
        return 0;
    if (zeb::str::multibyte_mode()) {
        // A longer or invalid character belongs to no class. Using peek keeps a mere test from
        // raising a warning.
        const zeb::str::Char c = zeb::str::peek(text);
        if (!c.valid || c.length != 1)
            return 0;
    }
    // The C class functions need a value in the range of unsigned char, and a plain char may be
    // negative. Their nonzero result is passed on as it is, not reduced to 1.
    return test(static_cast<unsigned char>(*text));
}

int is_invariant(int c)
{
    // In ASCII the two ranges cover the blank, the exclamation mark and the double quote, then the
    // ampersand up to the question mark. The characters # $ % lie between them and are refused, as
    // are @ and the brackets.
    const bool listed =
        std::isalnum(c) || (c >= ' ' && c <= '"') || (c >= '&' && c <= '?') || c == '_';
    return std::isprint(c) && listed;
}

// Goes through the byte conversion: L'A' is encoded as "A", becomes "a" and is decoded to L'a'. A
// character that fails a step comes back unchanged.
wchar_t convert_wchar(wchar_t character, Convert convert)
{
    char encoded[MB_LEN_MAX + 1] = {};
    // The test also catches -1, the result for a character that the locale cannot encode.
    if (std::wctomb(encoded, character) != 1)
        return character;
    char changed[2] = {};
    convert(changed, encoded, 1);
    wchar_t result = character;
    // A null character encodes to one byte but decodes with length 0, so it leaves here unchanged.
    if (linux_mbtowc_patch(&result, changed, 1) != 1)
        return character;
    return result;
}

}  // namespace

extern "C" {

ZEB_API int zebv_str_is_alnum(const char* text)
{
    // The lambda gives the test one definite signature, as the standard library also has overloads
    // of this name. The other classes do the same.
    return classify(text, [](int c) { return std::isalnum(c); });
}

ZEB_API int zebv_str_is_alpha(const char* text)
{
    return classify(text, [](int c) { return std::isalpha(c); });
}

ZEB_API int zebv_str_is_cntrl(const char* text)
{
    return classify(text, [](int c) { return std::iscntrl(c); });
}

ZEB_API int zebv_str_is_digit(const char* text)
{
    return classify(text, [](int c) { return std::isdigit(c); });
}

ZEB_API int zebv_str_is_graph(const char* text)
{
    return classify(text, [](int c) { return std::isgraph(c); });
}

ZEB_API int zebv_str_is_lower(const char* text)
{
    return classify(text, [](int c) { return std::islower(c); });
}

ZEB_API int zebv_str_is_print(const char* text)
{
    return classify(text, [](int c) { return std::isprint(c); });
}

ZEB_API int zebv_str_is_punct(const char* text)
{
    return classify(text, [](int c) { return std::ispunct(c); });
}

ZEB_API int zebv_str_is_space(const char* text)
{
    return classify(text, [](int c) { return std::isspace(c); });
}

ZEB_API int zebv_str_is_upper(const char* text)
{
    return classify(text, [](int c) { return std::isupper(c); });
}

ZEB_API int zebv_str_is_xdigit(const char* text)
{
    return classify(text, [](int c) { return std::isxdigit(c); });
}

ZEB_API int zebv_str_is_invariant(const char* text)
{
    return classify(text, is_invariant);
}

ZEB_API wchar_t zebv_str_convert_wchar_to_lower(wchar_t character)
{
    return convert_wchar(character, zebk_str_convert_to_lower);
}

ZEB_API wchar_t zebv_str_convert_wchar_to_upper(wchar_t character)
{
    return convert_wchar(character, zebk_str_convert_to_upper);
}

}  // extern "C"
