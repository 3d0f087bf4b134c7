// The help request that travels from an application to the viewer process: 288 bytes, numbers
// in the host's byte order.
//
//   0      'H'
//   1..71  reserved, zero
//   72     payload length: the text's bytes with its NUL, 0 without a text
//   73     zero
//   74..75 request code (short)
//   76..   the text, NUL-terminated, the rest zero
#pragma once

#include <cstddef>
#include <string_view>

namespace zeb::help::ipc {

constexpr std::size_t kMessageSize = 288;

struct HelpMessage {
    unsigned char bytes[kMessageSize];
};
static_assert(sizeof(HelpMessage) == kMessageSize);

constexpr std::size_t kMarkOffset = 0;
constexpr unsigned char kMark = 'H';
constexpr std::size_t kPayloadLengthOffset = 72;
constexpr std::size_t kRequestOffset = 74;
constexpr std::size_t kTextOffset = 76;
// The longest text, without its NUL.
constexpr std::size_t kMaxText = kMessageSize - kTextOffset - 1;

// What the viewer is asked to do.
enum Request : short {
    kSetConnectionId = 12,  // text: the id in decimal
    kClose = 13,
    kOpenFile = 14,      // text: the help file's path
    kDisplayTopic = 15,  // text: the topic id in decimal
    kSearch = 16,
};

// A message with the request and text (none when empty); false, leaving the message zeroed,
// for a text longer than kMaxText. A text is never cut: a shorter path would name another file.
bool make_message(HelpMessage& message, Request request, std::string_view text = {});

// The request code of a message.
short request_of(const HelpMessage& message);

}  // namespace zeb::help::ipc
