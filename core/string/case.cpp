// Case conversion of multibyte text: single-byte characters change case, longer ones stay.
#include <cctype>
#include <cstdlib>

#include "core/error/report.h"
#include "core/string/decode.h"
#include "core/string/messages.h"
#include "zeb/str.h"

namespace {

// The count is in characters, not bytes, and the result leaves out the terminator. Each character
// keeps its length, so source and destination may be the same buffer.
long convert_case(char* destination, const char* source, long count, int (*change)(int))
{
    if (destination == nullptr || source == nullptr || count <= 0)
        return 0;
    long converted = 0;
    while (converted < count) {
        // The terminator is written only when the source ends before the count is used up.
        // Converting "abc" with a count of 2 writes two bytes and no terminator.
        if (*source == '\0') {
            *destination = '\0';
            break;
        }
        int length = std::mblen(source, zeb::str::kMaxCharBytes);
        if (length == 1) {
            *destination = static_cast<char>(change(static_cast<unsigned char>(*source)));
        } else if (length > 1) {
            for (int i = 0; i < length; ++i)
                destination[i] = source[i];
        } else {
            ZEB_REPORT(nullptr, SEV_WARNING, zeb::str::kInvalidMultibyte);
            // After an invalid sequence the decoder's shift state is reset, so that the following
            // byte is decoded afresh. The bad byte is copied unchanged and counts as one
            // character.
            std::mblen(nullptr, 0);
            *destination = *source;
            length = 1;
        }
        destination += length;
        source += length;
        ++converted;
    }
    return converted;
}

int lower(int c)
{
    return std::tolower(c);
}

int upper(int c)
{
    return std::toupper(c);
}

}  // namespace

extern "C" {

ZEB_API long zebk_str_convert_to_lower(char* destination, const char* source, long count)
{
    return convert_case(destination, source, count, lower);
}

ZEB_API long zebk_str_convert_to_upper(char* destination, const char* source, long count)
{
    return convert_case(destination, source, count, upper);
}

}  // extern "C"
