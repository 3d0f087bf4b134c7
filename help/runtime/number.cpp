/*
 * Turns help file data into host integers: decimal fields by reading and parsing text, binary ones
 * by copying bytes and reordering them. The reordering follows the host's byte order, which the
 * first request probes and a static keeps, so helpu_i386_comp needs no setup call.
 */
#include "help/runtime/number.h"

#include <cstdint>
#include <cstring>

#include "help/runtime/problems.h"
#include "zeb/str.h"

namespace {

constexpr int kFieldLength = 8;

enum ByteOrder : int {
    kUnknown = 0,
    kLittleEndian = 3,
    kSwappedBytes = 4,
    kSwappedWords = 5,
    kBigEndian = 6,
};

// The 32-bit value that each host order makes of the bytes 11 28 07 26.
struct OrderProbe {
    std::uint32_t value;
    ByteOrder order;
};
constexpr OrderProbe kOrderProbes[] = {
    {0x26072811u, kLittleEndian},
    {0x07261128u, kSwappedBytes},
    {0x28112607u, kSwappedWords},
    {0x11280726u, kBigEndian},
};

// Swaps the two bytes inside each half: 0x11223344 becomes 0x22114433.
std::uint32_t swap_bytes_of_pairs(std::uint32_t v)
{
    return ((v & 0x00FF00FFu) << 8) | ((v >> 8) & 0x00FF00FFu);
}

// Exchanges the 16-bit halves: 0x11223344 becomes 0x33441122.
std::uint32_t swap_halves(std::uint32_t v)
{
    return (v << 16) | (v >> 16);
}

}  // namespace

extern "C" {

long helpu_read_longword_num(FILE* stream, long offset)
{
    if (stream == nullptr)
        return -1;
    if (offset != -1 && std::fseek(stream, offset, SEEK_SET) != 0) {
        helpu_problems(zeb::help::kProblemSeek, "Seek error reading longword number");
        return -1;
    }
    char field[kFieldLength + 1];
    const size_t read = std::fread(field, 1, kFieldLength, stream);
    // Near the end of the file fewer than 8 characters may arrive, so the NUL goes right after
    // those read; the ninth byte of the array holds it for a full field.
    field[read] = '\0';
    return zebv_str_parse_long(field, nullptr, 10);
}

int helpu_i386_byte_word_diff(void)
{
    static int order = -1;  // found once: the host does not change
    if (order < 0) {
        constexpr unsigned char bytes[4] = {0x11, 0x28, 0x07, 0x26};
        std::uint32_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        // A host that matches no probe keeps this value, and helpu_i386_comp then uses the bytes
        // as loaded.
        order = kUnknown;
        for (const OrderProbe& probe : kOrderProbes) {
            if (probe.value == value)
                order = probe.order;
        }
    }
    return order;
}

// A 16-bit value comes back as a signed short, a long as a signed 32-bit value.
long helpu_i386_comp(const void* buffer, long index, int length)
{
    const auto* at = static_cast<const unsigned char*>(buffer) + index;
    const int order = helpu_i386_byte_word_diff();
    const bool swap_bytes = order == kSwappedBytes || order == kBigEndian;
    if (length == 2) {
        std::uint16_t half = 0;
        // Copied rather than read through a cast pointer, since the address may not be aligned.
        std::memcpy(&half, at, sizeof half);
        if (swap_bytes)
            half = static_cast<std::uint16_t>((half << 8) | (half >> 8));
        return static_cast<std::int16_t>(half);
    }
    std::uint32_t word = 0;
    std::memcpy(&word, at, sizeof word);
    // A big-endian host needs both steps: bytes 78 56 34 12 load as 0x78563412, this swap gives
    // 0x56781234 and the next 0x12345678.
    if (swap_bytes)
        word = swap_bytes_of_pairs(word);
    if (order == kSwappedWords || order == kBigEndian)
        word = swap_halves(word);
    return static_cast<std::int32_t>(word);
}

}  // extern "C"
