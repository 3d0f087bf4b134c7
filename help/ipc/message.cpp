#include "help/ipc/message.h"

#include <cstring>

namespace zeb::help::ipc {

bool make_message(HelpMessage& message, Request request, std::string_view text)
{
    std::memset(message.bytes, 0, sizeof message.bytes);
    if (text.size() > kMaxText)
        return false;
    message.bytes[kMarkOffset] = kMark;
    const short code = request;
    std::memcpy(message.bytes + kRequestOffset, &code, sizeof code);
    if (!text.empty()) {
        std::memcpy(message.bytes + kTextOffset, text.data(), text.size());
        message.bytes[kPayloadLengthOffset] = static_cast<unsigned char>(text.size() + 1);
    }
    return true;
}

short request_of(const HelpMessage& message)
{
    short code = 0;
    std::memcpy(&code, message.bytes + kRequestOffset, sizeof code);
    return code;
}

}  // namespace zeb::help::ipc
