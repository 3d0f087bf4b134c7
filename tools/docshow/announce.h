// How docshow makes itself known on the display. Its window's WIRM_IPC_FLAG property says whom
// it listens for ("0 " anyone, else the id a client gave it), and the root window's
// WIRM_IPC_ROOT_LIST names the windows of every such process:
//
//   0   "DoQ" NUL       4   count, decimal, NUL       8 + 12 i   window id i, decimal, NUL
//
// in 152 bytes. Other processes rewrite the list too, so its entries are kept as they are.
#pragma once

#include <string_view>

#include <X11/Xlib.h>

namespace docshow {

struct Presence {
    Display* display;
    Window window;
    Atom flag;
    Atom list;
};

// Interns the two atoms for the window.
Presence presence_of(Display* display, Window window);
// Listens for the id, given as its decimal text.
void listen_for(const Presence& presence, std::string_view id);
// Adds the window to the root list, unless it is listed already or the list is full, and
// waits until the server has it.
void announce(const Presence& presence);
// Takes the window out of the root list.
void withdraw(const Presence& presence);

}  // namespace docshow
