/*
 * Copies text one character at a time, taking each length from linux_mbtowc_patch.
 */
#include "help/runtime/multibyte.h"

#include <climits>
#include <cstring>

#include "zeb/str.h"

extern "C" {

int hlp_fill_mb_buffer(char* out, const char* text, size_t size)
{
    if (out == nullptr || size == 0)
        return 0;
    size_t used = 0;
    int characters = 0;
    if (text != nullptr) {
        while (text[used] != '\0') {
            const int length = linux_mbtowc_patch(nullptr, text + used, MB_LEN_MAX);
            // The + 1 reserves the NUL: in 4 bytes one 2-byte character fits (0 + 2 + 1), a second
            // does not (2 + 2 + 1 = 5).
            if (length <= 0 || used + static_cast<size_t>(length) + 1 > size)
                break;
            std::memcpy(out + used, text + used, static_cast<size_t>(length));
            used += static_cast<size_t>(length);
            ++characters;
        }
    }
    out[used] = '\0';
    return characters;
}

}  // extern "C"
