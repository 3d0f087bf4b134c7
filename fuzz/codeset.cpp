// Codeset maps built from two streams of arbitrary bytes, then a text translated through the
// map. The input: a flag byte (bit 0: there is a stream to Unicode, bit 1: one from Unicode,
// the rest a destination size), each stream with its two-byte length first, then the text.
#include "zeb/codeset.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/byte_stream.h"
#include "fuzz/piece_reader.h"
#include "fuzz/quiet_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zeb::fuzz::take_messages_quietly();
    zeb::fuzz::PieceReader input({data, size});
    const std::uint8_t flags = input.byte();
    const auto to_bytes = input.counted();
    const auto from_bytes = input.counted();
    const zeb::fuzz::ByteStream to(to_bytes);
    const zeb::fuzz::ByteStream from(from_bytes);
    CODESET_MAP map = zebv_str_create_codeset_map((flags & 1) != 0 ? to.get() : nullptr,
                                                  (flags & 2) != 0 ? from.get() : nullptr);
    if (map == nullptr)
        return 0;
    const auto text_bytes = input.rest();
    // Zeros enough to end the text whether its characters have one byte or two.
    std::vector<char> text(text_bytes.begin(), text_bytes.end());
    text.insert(text.end(), 3, '\0');
    const long capacity = flags >> 2;
    std::vector<char> destination(static_cast<std::size_t>(capacity) + 1);
    zebv_str_translate_codeset(map, text.data(), destination.data(), capacity);
    zebv_str_destroy_codeset_map(map);
    return 0;
}
