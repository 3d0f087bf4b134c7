// GIF image data is a stream of variable-length codes, least significant bit first, that
// name strings in a table the decoder builds as it reads: each new code after the first adds
// the previous string plus the first character of the current one.
#include "native/html/gif_decoder.h"

#include <cstdint>

#include <XmHTML/XmHTML.h>

#include "zeb/memory.h"

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
// The widest first code size that still leaves room for the clear and end codes in 12 bits.
constexpr int kMaxInitialSize = 11;

struct Decoder {
    int initial_size;
    int clear_code;
    int end_code;
    int code_size;
    int next_free;
    int previous;  // -1 right after a clear code
    std::uint8_t first_char;
    std::uint32_t bits;  // codes not yet taken, spanning the data blocks
    int bit_count;
    int stack_top;
    std::uint16_t prefix[kTableSize];
    std::uint8_t suffix[kTableSize];
    std::uint8_t stack[kTableSize + 1];
};

void reset_table(Decoder& d)
{
    d.code_size = d.initial_size + 1;
    d.next_free = d.clear_code + 2;
    d.previous = -1;
}

Decoder* start(int initial_size)
{
    if (initial_size < 1 || initial_size > kMaxInitialSize)
        return nullptr;
    auto* d = static_cast<Decoder*>(zebv_mem_zalloc(sizeof(Decoder)));
    if (d == nullptr)
        return nullptr;
    d->initial_size = initial_size;
    d->clear_code = 1 << initial_size;
    d->end_code = d->clear_code + 1;
    for (int c = 0; c < d->clear_code; ++c)
        d->suffix[c] = static_cast<std::uint8_t>(c);
    reset_table(*d);
    return d;
}

enum class Step { pixels, need_input, done };

// Pushes the string of the code on the stack, last character first, and enters the new
// table entry. done for a code the table cannot hold yet.
Step expand(Decoder& d, int code)
{
    if (d.previous < 0) {
        if (code >= d.clear_code)
            return Step::done;
        d.first_char = static_cast<std::uint8_t>(code);
        d.stack[d.stack_top++] = d.first_char;
        d.previous = code;
        return Step::pixels;
    }
    if (code > d.next_free || (code == d.next_free && d.next_free >= kTableSize))
        return Step::done;
    const int this_code = code;
    if (code == d.next_free) {
        d.stack[d.stack_top++] = d.first_char;
        code = d.previous;
    }
    // Every entry's prefix is an older code, so the walk ends within the table's size.
    while (code > d.end_code && d.stack_top < kTableSize) {
        d.stack[d.stack_top++] = d.suffix[code];
        code = d.prefix[code];
    }
    if (code >= d.clear_code)
        return Step::done;
    d.first_char = static_cast<std::uint8_t>(code);
    d.stack[d.stack_top++] = d.first_char;
    if (d.next_free < kTableSize) {
        d.prefix[d.next_free] = static_cast<std::uint16_t>(d.previous);
        d.suffix[d.next_free] = d.first_char;
        ++d.next_free;
        if (d.next_free == 1 << d.code_size && d.code_size < kMaxCodeBits)
            ++d.code_size;
    }
    d.previous = this_code;
    return Step::pixels;
}

// Reads the next code from the input and expands it.
Step next_code(Decoder& d, XmHTMLGIFStream& s, Cardinal& used)
{
    while (d.bit_count < d.code_size) {
        if (used >= s.avail_in)
            return Step::need_input;
        d.bits |= static_cast<std::uint32_t>(s.next_in[used++]) << d.bit_count;
        d.bit_count += 8;
    }
    const int code = static_cast<int>(d.bits & ((1U << d.code_size) - 1));
    d.bits >>= d.code_size;
    d.bit_count -= d.code_size;
    if (code == d.clear_code) {
        reset_table(d);
        return Step::pixels;
    }
    if (code == d.end_code)
        return Step::done;
    return expand(d, code);
}

int decode(Decoder& d, XmHTMLGIFStream& s)
{
    // A stream that brings nothing more will never complete the image.
    if (s.avail_in == 0)
        return GIF_STREAM_END;
    Cardinal used = 0;
    while (s.avail_out > 0) {
        if (d.stack_top > 0) {
            *s.next_out++ = d.stack[--d.stack_top];
            --s.avail_out;
            ++s.total_out;
            continue;
        }
        switch (next_code(d, s, used)) {
            case Step::pixels:
                break;
            case Step::need_input:
                return GIF_STREAM_OK;
            case Step::done:
                return GIF_STREAM_END;
        }
    }
    return GIF_STREAM_END;
}

}  // namespace

namespace zeb {

int decode_gif_image(XmHTMLGIFStream* stream)
{
    if (stream == nullptr)
        return GIF_STREAM_END;
    auto* decoder = static_cast<Decoder*>(stream->external_state);
    switch (stream->state) {
        case GIF_STREAM_INIT:
            zebv_mem_free(decoder);
            decoder = start(stream->codesize);
            stream->external_state = decoder;
            return decoder != nullptr ? GIF_STREAM_OK : GIF_STREAM_END;
        case GIF_STREAM_END:
        case GIF_STREAM_FINAL:
            zebv_mem_free(decoder);
            stream->external_state = nullptr;
            return GIF_STREAM_END;
        default:
            return decoder != nullptr ? decode(*decoder, *stream) : GIF_STREAM_END;
    }
}

}  // namespace zeb
