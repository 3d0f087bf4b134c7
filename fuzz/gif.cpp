// The GIF decoder of the HTML view, called as the widget calls it. The input is the first
// code size (one byte), the size of the output (two bytes, big-endian), then the image data
// in blocks, each a length byte and that many bytes, as they stand in a GIF file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <XmHTML/XmHTML.h>

#include "native/html/gif_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t pixels = std::size_t{data[1]} << 8 | data[2];
    std::vector<unsigned char> output(pixels);
    XmHTMLGIFStream stream{};
    stream.state = GIF_STREAM_INIT;
    stream.codesize = data[0] % 16;
    stream.next_out = output.data();
    stream.avail_out = static_cast<Cardinal>(pixels);
    int answer = zeb::decode_gif_image(&stream);

    std::size_t at = 3;
    while (answer == GIF_STREAM_OK && at < size) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        // The widget's own copy of the block, so that a read beyond it is seen.
        std::vector<unsigned char> block(data + at + 1, data + at + 1 + length);
        at += 1 + length;
        stream.state = GIF_STREAM_OK;
        stream.next_in = block.data();
        stream.avail_in = static_cast<Cardinal>(block.size());
        stream.total_in += stream.avail_in;
        answer = zeb::decode_gif_image(&stream);
        if (stream.total_out > pixels || stream.next_out != output.data() + stream.total_out ||
            stream.avail_out != pixels - stream.total_out)
            std::abort();
    }
    stream.state = GIF_STREAM_FINAL;
    zeb::decode_gif_image(&stream);
    stream.state = GIF_STREAM_END;
    zeb::decode_gif_image(&stream);
    if (stream.external_state != nullptr)
        std::abort();
    return 0;
}
