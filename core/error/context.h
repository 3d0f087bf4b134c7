// The error context: the frame stack, the messages held back during an update, and the
// counters that outlive every single dispatch.
#pragma once

#include <cstdint>

#include "zeb/errmsg.h"

namespace zeb {

constexpr int kMaxHeld = 3;

// A held message with its own copy of the extra text, which the dispatcher's caller may free
// long before the message is shown.
struct HeldMessage {
    ZEB_ERRMSG message;
    char extra[256];
};

struct ErrorContext {
    errfrm* top;
    errfrm base;  // always at the bottom of the stack, with the three handlers of the toolkit
    HeldMessage held[kMaxHeld];  // oldest first
    MSG_ID last_id;
    short error_count;  // error messages that reached the default handler in this run
    short held_count;
    short budget;  // +100 for each held message, -1 for each later replay while positive
    BOOLEAN app_created;
    // Held messages are being replayed. A box shown for one of them dispatches events, and a
    // replay from inside would reach only the guard below the default handler: the rest wait
    // until that box has closed.
    bool replaying;
    char text_buffer[256];  // the text of an invalid message record
    char file_buffer[256];  // the file name of a message that came without one
    char api_buffer[64];    // the function name of a message raised outside any marked call
};

// The context of the process, bound on first use with the base frame on the stack.
ErrorContext& error_context();

// Whether a message's extra argument is a text rather than a small value.
inline bool extra_is_text(const void* extra)
{
    return reinterpret_cast<std::uintptr_t>(extra) > 255;
}

// The category byte of an id: its major and minor category together.
inline unsigned category_byte(MSG_ID id)
{
    return static_cast<unsigned>((static_cast<unsigned long>(id) >> 16) & 0xFF);
}

constexpr unsigned kCategoryRecordOnly = 0x40;  // ids that are recorded and never reported
constexpr unsigned kCategoryWholeExtra = 0x32;  // ids whose extra text is the whole message

// Frames on a bound context; the exported functions bind it and call these.
void push_frame(ErrorContext& context, errfrm* frame, void* object, unsigned short kind);
void pop_frame(ErrorContext& context, errfrm* frame);
void push_handler(ErrorContext& context, ZEB_ERR_HANDLER handler, void* data);

// Offers the message to the handlers of the frame and of every outer frame; whether one took
// it.
bool errfrm_recurse_handlers(ZEB_ERRMSG* message, errfrm* frame);

// Copies a message into a held slot, so that the copy is valid and owns its extra text.
void hold_copy(HeldMessage& slot, const ZEB_ERRMSG& message);

}  // namespace zeb
