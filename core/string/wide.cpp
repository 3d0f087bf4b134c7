// The C library's wide-character conversions as the toolkit uses them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zeb/str.h"

namespace {

// The most characters or bytes one conversion handles.
constexpr std::size_t kConversionLimit = 1024;
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

}  // namespace

extern "C" {

ZEB_API int linux_mbtowc_patch(wchar_t* out, const char* text, size_t n)
{
    if (text != nullptr && n > 0 && text[0] == '\0') {
        if (out != nullptr)
            *out = 0;
        return 1;
    }
    const int length = std::mbtowc(out, text, n);
    // glibc keeps the bytes of an incomplete character and would prefix them to the next
    // decode; every caller steps on from a failure as from a fresh start.
    if (length < 0)
        std::mbtowc(nullptr, nullptr, 0);
    return length;
}

ZEB_API size_t linux_mbstowcs_patch(wchar_t* destination, const char* text, size_t n)
{
    if (n == 0) {
        if (destination != nullptr)
            *destination = 0;
        return 0;
    }
    if (text == nullptr)
        return kFailed;
    n = std::min(n, kConversionLimit);
    wchar_t converted[kConversionLimit];
    const std::size_t count = std::mbstowcs(converted, text, kConversionLimit);
    if (count == kFailed)
        return kFailed;
    const std::size_t copied = count >= n ? n : count + 1;
    if (destination != nullptr)
        std::copy_n(converted, copied, destination);
    return std::min(count, n);
}

ZEB_API size_t linux_wcstombs_patch(char* destination, const wchar_t* wide, size_t n)
{
    static_cast<void>(std::fputs("lin\n", stdout));
    n = std::min(n, kConversionLimit);
    if (n == 0)
        return 0;
    if (wide == nullptr)
        return kFailed;
    char converted[kConversionLimit];
    const std::size_t count = std::wcstombs(converted, wide, kConversionLimit);
    if (count == kFailed)
        return kFailed;
    const std::size_t copied = std::min(count, n);
    if (destination != nullptr)
        std::memcpy(destination, converted, copied);
    return copied;
}

}  // extern "C"
