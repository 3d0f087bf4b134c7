// Input masks: a mask of arbitrary bytes compiled, and a text of arbitrary bytes formatted and
// matched by it. The input is a flag byte (bit 0: UTF-8 rather than single bytes, bit 1:
// complete words, the rest the capacity in characters), the mask, a zero byte, then the text.
#include <climits>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/quiet_errors.h"
#include "zeb/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    zeb::fuzz::take_messages_quietly();
    const std::uint8_t flags = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t zero = rest.find('\0');
    const std::string mask = rest.substr(0, zero);
    const std::string text = zero == std::string::npos ? std::string() : rest.substr(zero + 1);
    std::setlocale(LC_ALL, (flags & 1) != 0 ? "C.UTF-8" : "C");

    pattern compiled = zebv_pattern_create(mask.c_str());
    if (compiled != nullptr) {
        const long capacity = flags >> 2;
        std::vector<char> output(static_cast<std::size_t>(capacity + 1) * MB_LEN_MAX);
        long caret = -1;
        long high_mark = 0;
        const char* stop =
            zebv_pattern_format_string(compiled, text.c_str(), output.data(), capacity,
                                       (flags & 2) != 0 ? TRUE : FALSE, &caret, &high_mark);
        if (stop == nullptr || stop < text.c_str() || stop > text.c_str() + text.size() ||
            std::memchr(output.data(), '\0', output.size()) == nullptr || caret < -1 ||
            caret > capacity || high_mark < caret)
            std::abort();
        const char* end = nullptr;
        if (zebv_pattern_match(compiled, text.c_str(), &end) != FALSE &&
            (end < text.c_str() || end > text.c_str() + text.size()))
            std::abort();
        zebv_pattern_destroy(compiled);
    }
    std::setlocale(LC_ALL, "C");
    return 0;
}
