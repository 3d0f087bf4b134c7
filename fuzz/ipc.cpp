// The chunks of help requests, as other processes send them: both receivers, the library's
// and the viewer program's, take the same ClientMessage data. The input is a run of chunks,
// each a sender byte and the 20 data bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <X11/Xlib.h>

#include "help/ipc/x11/receiver.h"
#include "tools/docshow/requests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zeb::help::ipc::kChunkDataSize;
    constexpr Atom kType = 77;
    zeb::help::ipc::Reassembler reassembler;
    docshow::Receiver receiver(kType);
    for (std::size_t at = 0; at + 1 + kChunkDataSize <= size; at += 1 + kChunkDataSize) {
        const Window sender = 1 + data[at] % 3;
        const std::span<const unsigned char, kChunkDataSize> chunk(data + at + 1, kChunkDataSize);
        zeb::help::ipc::HelpMessage message;
        reassembler.take(sender, chunk, message);

        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = sender;
        event.xclient.message_type = kType;
        event.xclient.format = 8;
        std::memcpy(event.xclient.data.b, chunk.data(), kChunkDataSize);
        docshow::Request request;
        if (receiver.is_piece(event) && receiver.take(event, request) &&
            std::memchr(request.text, '\0', sizeof request.text) == nullptr)
            std::abort();
    }
    return 0;
}
