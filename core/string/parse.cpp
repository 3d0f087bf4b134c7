// Reading numbers from texts.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/error/report.h"
#include "core/string/messages.h"
#include "core/string/strinfo.h"
#include "zeb/str.h"

namespace {

constexpr char kDigits[] = "0123456789abcdef";
constexpr int kLargestBase = 16;

struct Parsed {
    unsigned long value;
    const char* end;
    bool overflowed;
};

const char* skip_spaces(const char* text)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    return text;
}

bool has_hex_prefix(const char* text)
{
    return text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

int digit_value(char c)
{
    if (c == '\0')
        return -1;
    const char* found = std::strchr(kDigits, c);
    return found != nullptr ? static_cast<int>(found - kDigits) : -1;
}

// The digits after spaces, one "+" and the prefix that the base allows. A value beyond the
// range is all ones, and the remaining digits are still read.
Parsed parse_unsigned(const char* text, int base)
{
    text = skip_spaces(text);
    if (*text == '+')
        ++text;
    if (base == 0) {
        if (has_hex_prefix(text)) {
            base = 16;
            text += 2;
        } else if (*text == '0') {
            base = 8;
            ++text;
        } else {
            base = 10;
        }
    } else if (base == 16 && has_hex_prefix(text)) {
        text += 2;
    }
    const auto radix = static_cast<unsigned long>(base);
    Parsed parsed{0, text, false};
    for (int digit = digit_value(*text); digit >= 0 && digit < base; digit = digit_value(*++text)) {
        const auto value = static_cast<unsigned long>(digit);
        if (parsed.overflowed || parsed.value > (ULONG_MAX - value) / radix) {
            parsed.overflowed = true;
            parsed.value = ULONG_MAX;
        } else {
            parsed.value = parsed.value * radix + value;
        }
    }
    parsed.end = text;
    return parsed;
}

bool base_is_valid(int base)
{
    return base >= 0 && base <= kLargestBase && base != 1;
}

void store_end(char** end, const char* at)
{
    if (end != nullptr)
        *end = const_cast<char*>(at);
}

}  // namespace

extern "C" {

ZEB_API char* zebv_str_skip_space(const char* text)
{
    return text != nullptr ? const_cast<char*>(skip_spaces(text)) : nullptr;
}

ZEB_API double zebv_str_parse_double(const char* text, char** end)
{
    if (text == nullptr) {
        store_end(end, text);
        return 0.0;
    }
    const int saved = errno;
    errno = 0;
    const double value = std::strtod(text, end);
    if (errno == ERANGE)
        ZEB_REPORT(nullptr, SEV_WARNING, zeb::str::kBadSize);
    errno = saved;
    return value;
}

ZEB_API unsigned long zebv_str_parse_ulong(const char* text, char** end, int base)
{
    if (!base_is_valid(base)) {
        ZEB_REPORT(nullptr, SEV_WARNING, zeb::str::kBadArgument);
        store_end(end, text);
        return 0;
    }
    if (text == nullptr) {
        store_end(end, text);
        return 0;
    }
    const Parsed parsed = parse_unsigned(text, base);
    if (parsed.overflowed)
        ZEB_REPORT(nullptr, SEV_WARNING, zeb::str::kParseOverflow);
    store_end(end, parsed.end);
    return parsed.value;
}

ZEB_API long zebv_str_parse_long(const char* text, char** end, int base)
{
    if (text == nullptr) {
        store_end(end, text);
        return 0;
    }
    if (!zeb::str::multibyte_mode())
        return std::strtol(text, end, base);
    if (!base_is_valid(base)) {
        ZEB_REPORT(nullptr, SEV_WARNING, zeb::str::kBadArgument);
        store_end(end, text);
        return 0;
    }
    text = skip_spaces(text);
    const bool negative = *text == '-';
    if (negative)
        ++text;
    const Parsed parsed = parse_unsigned(text, base);
    store_end(end, parsed.end);
    // The negative range reaches one further than the positive one.
    const unsigned long limit = static_cast<unsigned long>(LONG_MAX) + (negative ? 1 : 0);
    if (parsed.overflowed || parsed.value > limit) {
        ZEB_REPORT(nullptr, SEV_WARNING, zeb::str::kParseOverflow);
        return negative ? LONG_MIN : LONG_MAX;
    }
    if (negative)
        return parsed.value == limit ? LONG_MIN : -static_cast<long>(parsed.value);
    return static_cast<long>(parsed.value);
}

}  // extern "C"
