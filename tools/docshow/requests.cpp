#include "tools/docshow/requests.h"

#include <cstring>

#include "zeb/attr.h"
#include "zeb/vobj.h"

namespace docshow {
namespace {

constexpr int kRequestBytes = 288;
constexpr int kPieceBytes = 16;
constexpr int kCodeOffset = 74;
constexpr int kTextOffset = 76;

Receiver* receiver;
void (*action)(const Request&);

// Sees every X event before the toolkit does: a request's pieces are addressed to this
// process's window but name the sender's, so no widget would get them.
BOOLEAN hook(XEvent* event)
{
    Request request{};
    if (!receiver->is_piece(*event))
        return TRUE;
    // The action may show a dialog whose loop comes back here: it gets a request of its own.
    if (receiver->take(*event, request))
        action(request);
    return FALSE;
}

}  // namespace

bool Receiver::is_piece(const XEvent& event) const
{
    return event.type == ClientMessage && event.xclient.message_type == type_ &&
           event.xclient.format == 8;
}

bool Receiver::take(const XEvent& event, Request& request)
{
    short first = 0;
    short last = 0;
    std::memcpy(&first, event.xclient.data.b, sizeof first);
    std::memcpy(&last, event.xclient.data.b + 2, sizeof last);
    if (first == 0) {
        sender_ = event.xclient.window;
        next_ = 0;
    }
    const bool in_order = sender_ == event.xclient.window && first == next_ &&
                          last == first + kPieceBytes - 1 && last < kRequestBytes;
    if (!in_order) {
        sender_ = None;
        next_ = 0;
        return false;
    }
    std::memcpy(bytes_ + first, event.xclient.data.b + 4, kPieceBytes);
    next_ = last + 1;
    if (next_ < kRequestBytes)
        return false;
    sender_ = None;
    next_ = 0;
    std::memcpy(&request.code, bytes_ + kCodeOffset, sizeof request.code);
    std::memcpy(request.text, bytes_ + kTextOffset, sizeof request.text - 1);
    request.text[sizeof request.text - 1] = '\0';
    return true;
}

void receive_requests(Atom type, void (*act)(const Request& request))
{
    static Receiver instance{type};
    receiver = &instance;
    action = act;
    zebk_vobj_set_attr(nullptr, ATTR_XEVENT_HOOK, reinterpret_cast<long>(&hook));
}

}  // namespace docshow
