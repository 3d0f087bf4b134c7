#include "help/ipc/x11/receiver.h"

#include <cstring>

#include "help/ipc/x11/transport.h"

namespace zeb::help::ipc {

bool Reassembler::take(Window sender, std::span<const unsigned char, kChunkDataSize> data,
                       HelpMessage& message)
{
    short first = 0;
    short last = 0;
    std::memcpy(&first, data.data(), sizeof first);
    std::memcpy(&last, data.data() + sizeof first, sizeof last);
    constexpr int kLastOffset = static_cast<int>(kMessageSize) - 1;
    if (first < 0 || last > kLastOffset || first > last ||
        last - first + 1 > static_cast<int>(kChunkBytes))
        return false;

    if (sender != sender_) {
        std::memset(buffer_.bytes, 0, sizeof buffer_.bytes);
        sender_ = sender;
    }
    std::memcpy(buffer_.bytes + first, data.data() + 2 * sizeof(short),
                static_cast<std::size_t>(last - first + 1));
    if (last != kLastOffset)
        return false;
    message = buffer_;
    std::memset(buffer_.bytes, 0, sizeof buffer_.bytes);
    sender_ = None;
    return true;
}

}  // namespace zeb::help::ipc

BOOLEAN ipc_X_hook(XEvent* event)
{
    using namespace zeb::help::ipc;
    XIpcContext& context = x_ipc_context();
    if (context.flag_atom != None && event->type == ClientMessage &&
        event->xclient.message_type == context.flag_atom && event->xclient.format == 8) {
        const auto* data = reinterpret_cast<const unsigned char*>(event->xclient.data.b);
        // The callback may run a loop that enters this hook again: it gets a copy of its own.
        HelpMessage message{};
        if (context.receiver.take(
                event->xclient.window,
                std::span<const unsigned char, kChunkDataSize>(data, kChunkDataSize), message)) {
            if (context.callback != nullptr)
                context.callback(&message);
            return FALSE;
        }
    }
    if (context.previous_hook != nullptr)
        return context.previous_hook(event);
    return TRUE;
}
