// Numbered formats, as a translated message text brings them, through the bounded formatter.
// The first byte is the capacity of the destination, the rest the format.
//
// The formatter can only be as safe as the arguments its caller passes, so the target keeps
// to formats in which every "%" either doubles or names a position: those are the formatter's
// own to check, and it must refuse any that asks for an argument it was not given. Every
// argument that a conversion may take is there: texts that read as narrow and as wide
// strings, doubles and long doubles.
#include "core/string/printf.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/quiet_errors.h"

namespace {

// Bytes that are the narrow text "w" and the wide text L"wide".
constexpr wchar_t kText[] = L"wide";

bool only_numbered(const std::string& format)
{
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        if (i + 2 >= format.size() || format[i + 1] < '1' || format[i + 1] > '9' ||
            format[i + 2] != '$')
            return false;
    }
    return true;
}

// The format is the input's: that is what is being tried.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int bounded(char* destination, std::size_t capacity, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = zebvi_printf_bounded(destination, capacity, format, arguments);
    va_end(arguments);
    return length;
}
#pragma GCC diagnostic pop

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    zeb::fuzz::take_messages_quietly();
    const std::size_t capacity = data[0];
    const std::string format(reinterpret_cast<const char*>(data + 1),
                             strnlen(reinterpret_cast<const char*>(data + 1), size - 1));
    if (!only_numbered(format))
        return 0;
    std::vector<char> destination(capacity);
    const void* t = kText;
    const long double q = 2.5L;
    bounded(destination.data(), capacity, format.c_str(), t, t, t, t, t, t, t, t, t, 1.5, 1.5, 1.5,
            1.5, 1.5, 1.5, 1.5, 1.5, 1.5, q, q, q, q, q, q, q, q, q, q, q, q);
    if (capacity > 0 && std::memchr(destination.data(), '\0', capacity) == nullptr)
        std::abort();
    return 0;
}
