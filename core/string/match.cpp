// Wildcard matching of texts: "*" matches any run, "?" any one character, a backslash quotes.
#include <cctype>
#include <cstring>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/string/decode.h"
#include "core/string/messages.h"
#include "zeb/str.h"

namespace {

using Units = zeb::Vector<wchar_t>;

constexpr wchar_t kStar = L'*';
constexpr wchar_t kAny = L'?';
constexpr wchar_t kQuote = L'\\';

// The characters of text, or false when it does not decode.
bool decode(const char* text, Units& units)
{
    units.reserve(std::strlen(text));
    while (*text != '\0') {
        const zeb::str::Char c = zeb::str::peek(text);
        if (!c.valid)
            return false;
        units.push_back(c.wc);
        text += c.length;
    }
    return true;
}

void bytes(const char* text, Units& units)
{
    units.clear();
    for (; *text != '\0'; ++text)
        units.push_back(static_cast<unsigned char>(*text));
}

// Texts that do not decode are compared byte by byte; only the ASCII bytes among them have
// a case.
void lower(Units& units, bool decoded)
{
    for (wchar_t& unit : units) {
        if (decoded)
            unit = zebv_str_convert_wchar_to_lower(unit);
        else if (unit < 0x80)
            unit = static_cast<wchar_t>(std::tolower(static_cast<int>(unit)));
    }
}

// The pattern without a trailing backslash that quotes nothing: like the pattern's end, it
// matches only the end of the text.
std::size_t pattern_length(const Units& pattern)
{
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == kQuote) {
            if (i + 1 == pattern.size())
                return i;
            i += 2;
        } else {
            ++i;
        }
    }
    return i;
}

// Greedy matching that returns to the last star on a mismatch. A later star makes every
// earlier one's choices irrelevant, so one return point suffices and the cost stays within
// the product of the lengths.
bool match(const Units& text, const Units& pattern)
{
    const std::size_t end = pattern_length(pattern);
    std::size_t t = 0;
    std::size_t p = 0;
    bool starred = false;
    std::size_t star_p = 0;
    std::size_t star_t = 0;
    while (t < text.size()) {
        if (p < end) {
            if (pattern[p] == kStar) {
                starred = true;
                star_p = ++p;
                star_t = t;
                continue;
            }
            const bool quoted = pattern[p] == kQuote;
            const wchar_t wanted = quoted ? pattern[p + 1] : pattern[p];
            if ((!quoted && wanted == kAny) || wanted == text[t]) {
                p += quoted ? 2 : 1;
                ++t;
                continue;
            }
        }
        if (!starred)
            return false;
        p = star_p;
        t = ++star_t;
    }
    while (p < end && pattern[p] == kStar)
        ++p;
    return p == end;
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebv_str_match(const char* text, const char* pattern, BOOLEAN case_sensitive)
{
    if (text == nullptr || pattern == nullptr)
        return text == pattern ? TRUE : FALSE;
    Units text_units;
    Units pattern_units;
    bool matched = false;
    const bool grown = zeb::try_grow([&] {
        const bool decoded = decode(text, text_units) && decode(pattern, pattern_units);
        if (!decoded) {
            bytes(text, text_units);
            bytes(pattern, pattern_units);
        }
        if (case_sensitive == FALSE) {
            lower(text_units, decoded);
            lower(pattern_units, decoded);
        }
        matched = match(text_units, pattern_units);
    });
    if (!grown) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::str::kOutOfMemory);
        return FALSE;
    }
    return matched ? TRUE : FALSE;
}

}  // extern "C"
