// What clients ask of docshow. A request is 288 bytes, sent as eighteen ClientMessage events
// of format 8 whose type is the WIRM_IPC_FLAG atom: data bytes 0-1 and 2-3 are the first and
// last offset of the piece (shorts in host order), 4-19 the piece. In the request, byte 72 is
// the text's length with its NUL, bytes 74-75 the code, and the text starts at byte 76.
#pragma once

#include <X11/Xlib.h>

#include "zeb/types.h"

namespace docshow {

// The request codes.
constexpr short kGiveId = 12;
constexpr short kQuit = 13;
constexpr short kOpenFile = 14;
constexpr short kShowTopic = 15;
constexpr short kSearch = 16;

// What one request says.
struct Request {
    short code;
    char text[213];  // NUL-terminated whatever the sender put there
};

// Joins the pieces of one sender's request, in order; a piece out of order, of another sender
// or of a bad span starts over.
class Receiver {
public:
    explicit Receiver(Atom type) : type_(type) {}
    // True when the event completes a request, which is then copied to request.
    bool take(const XEvent& event, Request& request);
    // True for an event that carries a piece at all.
    bool is_piece(const XEvent& event) const;

private:
    Atom type_;
    Window sender_ = None;
    int next_ = 0;
    unsigned char bytes_[288] = {};
};

// Installs the X event hook that hands each complete request to act.
void receive_requests(Atom type, void (*act)(const Request& request));

}  // namespace docshow
