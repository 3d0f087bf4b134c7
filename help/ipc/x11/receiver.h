// Reassembling the messages that arrive in chunks. A chunk is a ClientMessage of format 8
// whose 20 data bytes are the first and last message offset it covers (shorts, host order) and
// at most 16 message bytes.
#pragma once

#include <cstddef>
#include <span>

#include <X11/Xlib.h>

#include "help/ipc/message.h"
#include "zeb/types.h"

namespace zeb::help::ipc {

constexpr std::size_t kChunkBytes = 16;
constexpr std::size_t kChunkDataSize = 20;

// Collects the chunks of one sender at a time. A chunk of another sender starts the message
// anew, so that a message handed on never mixes two senders' bytes.
class Reassembler {
public:
    // Takes a chunk; true when it completes a message, which is then copied to message and the
    // buffer emptied. A chunk whose span is reversed, lies beyond the message or is longer
    // than its data is ignored (false).
    bool take(Window sender, std::span<const unsigned char, kChunkDataSize> data,
              HelpMessage& message);

private:
    HelpMessage buffer_{};
    Window sender_ = None;
};

}  // namespace zeb::help::ipc

// The X event hook of a listening process: consumes (FALSE) the chunk that completes a message,
// after the message has gone to the callback; every other event goes to the hook installed
// before, or on to normal dispatch.
BOOLEAN ipc_X_hook(XEvent* event);
