// The PRIMARY selection of the top shell: what this process holds for each target, its claim,
// and its requests to another owner.
#pragma once

#include <cstddef>
#include <span>

#include <X11/Xlib.h>

namespace zeb::selection {

using FreeData = void (*)(void* data);

// What this process holds or last received for one target. Format-32 data are an array of
// longs, as Xlib passes them, and their length counts 4 bytes per item.
struct Item {
    Atom target;
    long length;         // in bytes
    void* data;          // NULL when there are none
    int format;          // 8, 16 or 32
    FreeData free_data;  // NULL when the data are not the item's
};

struct Atoms {
    Atom primary;
    Atom clipboard;
    Atom timestamp;
    Atom multiple;
    Atom length;
    Atom targets;
    Atom property;  // where replies to this process arrive
};

constexpr unsigned short kStateMagic = 0xABBE;

struct State {
    unsigned short magic;  // kStateMagic once initialised
    Atoms atoms;
    // A plain array, so that nothing of it is destroyed behind the toolkit's back at exit.
    Item* items;
    std::size_t count;
    std::size_t capacity;
    bool owned;     // set at a claim, cleared when a SelectionClear is routed here
    Time owned_at;  // the time of the claim; CurrentTime (0) when unknown
    Display* display;
    Window window;  // of the default screen's top shell: owner and requestor
};

// The state, initialised on first use; NULL after a fatal report when its atoms cannot be
// had. initialised() tells, without initialising, whether there is one.
State* state();
bool initialised();

// The item of the target, appended when this is the first use of the target; NULL after a
// fatal report when memory runs out.
Item* item_for(State& s, Atom target);
// The items in the order their targets were first used.
inline std::span<Item> items(const State& s)
{
    return {s.items, s.count};
}

// Frees the item's data; the item stays.
void clear(Item& item);
void clear_all(State& s);
// Gives the item new data, freeing what it held.
void hold(Item& item, void* data, long length, int format, FreeData free_data);

// Asks the server whether this window owns PRIMARY now: the ownership flag goes stale when
// nobody routes the SelectionClear.
bool owns_primary(const State& s);
// Makes this window the owner of PRIMARY at the stored time and, when the server keeps an
// older claim of that time for void (two others have selected since), at CurrentTime. True
// when the server then names this window; otherwise ownership flag and time are cleared.
bool claim(State& s);

// The reply of the owner of PRIMARY to a request for the target, NULL when there was none
// within about five seconds, when it was refused or empty, or of another type than the target
// (an incremental transfer among them). The caller frees the data with XFree.
struct Reply {
    void* data;
    long length;  // in bytes
    int format;
};
Reply request(State& s, Atom target);

}  // namespace zeb::selection
