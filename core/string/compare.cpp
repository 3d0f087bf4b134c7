// Comparing and collating texts, with and without case.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/error/frame.h"
#include "core/memory/allocator.h"
#include "core/string/decode.h"
#include "core/string/strinfo.h"
#include "zeb/attr.h"
#include "zeb/str.h"

namespace {

using zeb::str::Char;
using zeb::str::next;
using zeb::str::or_empty;

using CollateHook = int (*)(const char* a, const char* b);

// The limit of characters for comparing lower-cased copies.
constexpr long kIgnoringCaseLimit = 32767;

int difference(wchar_t a, wchar_t b)
{
    return static_cast<int>(a) - static_cast<int>(b);
}

// The byte is put into a text of its own, so the conversion cannot read on into its neighbours. A
// zero byte stays zero, which lets the caller compare terminators too.
unsigned char lower_byte(char byte)
{
    const char text[2] = {byte, '\0'};
    char lowered = '\0';
    zebk_str_convert_to_lower(&lowered, text, 1);
    return static_cast<unsigned char>(lowered);
}

// The cast keeps negative char values out of std::tolower.
int c_lower(char byte)
{
    return std::tolower(static_cast<unsigned char>(byte));
}

// A lower-cased copy in toolkit memory; NULL, reported, when memory fails.
zeb::MemPtr<char> lowered_copy(const char* text)
{
    zeb::MemPtr<char> copy(zebv_str_duplicate(text));
    // The conversion works in place. The byte length plus one is never less than the number of
    // characters, so the conversion stops at the terminator and not at the count.
    if (copy != nullptr)
        zebk_str_convert_to_lower(copy.get(), copy.get(),
                                  static_cast<long>(std::strlen(copy.get())) + 1);
    return copy;
}

}  // namespace

extern "C" {

ZEB_API int zebv_str_collate(const char* a, const char* b)
{
    // From here on a null text is the same as an empty one.
    a = or_empty(a);
    b = or_empty(b);
    if (zeb::str::multibyte_mode()) {
        // Attributes carry hooks as long values.
        const auto hook = reinterpret_cast<CollateHook>(  // NOLINT(performance-no-int-to-ptr)
            zebk_vobj_get_attr(nullptr, ATTR_COLLATE_HOOK));
        // The hook is consulted in multibyte mode only and replaces strcoll entirely. The error
        // frame stays in force for the length of the call.
        if (hook != nullptr) {
            zeb::ErrorFrame frame;
            return hook(a, b);
        }
    }
    return std::strcoll(a, b);
}

ZEB_API int zebv_str_compare_n_char(const char* a, const char* b, long n)
{
    a = or_empty(a);
    b = or_empty(b);
    // The count is narrowed to int, and a negative one becomes 0, for which strncmp gives 0.
    if (!zeb::str::multibyte_mode())
        return std::strncmp(a, b, static_cast<std::size_t>(std::max(static_cast<int>(n), 0)));
    for (long i = 0; i < n; ++i) {
        // Ends the loop when either text does, before a terminator could be decoded and stepped
        // over. "ab" against "abc" with n of 3 gives 0 - 99, and two texts ending together give 0.
        if (*a == '\0' || *b == '\0')
            return static_cast<signed char>(*a) - static_cast<signed char>(*b);
        const Char ca = next(a);
        const Char cb = next(b);
        if (ca.wc != cb.wc)
            return difference(ca.wc, cb.wc);
        a += ca.length;
        b += cb.length;
    }
    return 0;
}

ZEB_API int zebv_str_compare_wchar(const char* text, wchar_t character)
{
    const wchar_t first = next(or_empty(text)).wc;
    if (first == character)
        return 0;
    // The sign is that of the text against the character: "b" compared with L'a' gives 1. An empty
    // text compares as the null character.
    return character < first ? 1 : -1;
}

ZEB_API int zebv_str_compare_ignoring_case(const char* a, const char* b)
{
    a = or_empty(a);
    b = or_empty(b);
    if (zeb::str::multibyte_mode()) {
        const zeb::MemPtr<char> la = lowered_copy(a);
        if (la == nullptr)
            return 0;
        const zeb::MemPtr<char> lb = lowered_copy(b);
        if (lb == nullptr)
            return 0;
        // Characters beyond the limit don't take part in the comparison.
        return zebv_str_compare_n_char(la.get(), lb.get(), kIgnoringCaseLimit);
    }
    for (;; ++a, ++b) {
        const unsigned char la = lower_byte(*a);
        const unsigned char lb = lower_byte(*b);
        // When the lowered bytes are equal and one text has ended, both have, so the difference is
        // 0. "a" against "AB" differs at the second byte and gives 0 - 98.
        if (la != lb || *a == '\0' || *b == '\0')
            return la - lb;
    }
}

ZEB_API int zebv_str_collate_ignoring_case(const char* a, const char* b)
{
    a = or_empty(a);
    b = or_empty(b);
    if (zeb::str::multibyte_mode()) {
        const zeb::MemPtr<char> la = lowered_copy(a);
        if (la == nullptr)
            return -1;
        const zeb::MemPtr<char> lb = lowered_copy(b);
        if (lb == nullptr)
            return -1;
        // The lowered copies go through zebv_str_collate, so a collation hook applies here too.
        return zebv_str_collate(la.get(), lb.get());
    }
    for (; *a != '\0'; ++a, ++b) {
        // Also handles b ending first, since its terminator differs from any byte left in a: "ab"
        // against "a" gives 98.
        if (c_lower(*a) != c_lower(*b))
            return c_lower(*a) - c_lower(*b);
    }
    // All of a matched, so a longer b makes a the smaller text.
    return *b == '\0' ? 0 : -1;
}

ZEB_API int zebv_str_compare_n_size_ignoring_case(const char* a, const char* b, long size)
{
    a = or_empty(a);
    b = or_empty(b);
    if (!zeb::str::multibyte_mode()) {
        for (long i = 0; i < size; ++i) {
            if (c_lower(a[i]) != c_lower(b[i]))
                return c_lower(a[i]) - c_lower(b[i]);
            // The bytes are known to be equal here, so a zero in a means that b ends as well, and
            // neither text is read past its terminator.
            if (a[i] == '\0')
                return 0;
        }
        return 0;
    }
    for (long consumed = 0; consumed < size;) {
        if (*a == '\0' || *b == '\0')
            return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
        const Char ca = next(a);
        const Char cb = next(b);
        // An invalid byte is compared by its bare value, without a change of case.
        const wchar_t la = ca.valid ? zebv_str_convert_wchar_to_lower(ca.wc) : ca.wc;
        const wchar_t lb = cb.valid ? zebv_str_convert_wchar_to_lower(cb.wc) : cb.wc;
        if (la != lb)
            return difference(la, lb);
        // Equal values can differ in length, and then the longer one counts. In UTF-8 an invalid
        // byte 0xE9 equals the valid two-byte character U+00E9, and 2 bytes are consumed.
        consumed += std::max(ca.length, cb.length);
        a += ca.length;
        b += cb.length;
    }
    return 0;
}

}  // extern "C"
