#include "xm/clipboard/selection.h"

#include <algorithm>
#include <chrono>

#include <poll.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/event/main_loop.h"
#include "xm/clipboard/motif_clipboard.h"
#include "zeb/memory.h"

namespace zeb::selection {
namespace {

// A peer that never answers must not hang this process.
constexpr auto kReplyDeadline = std::chrono::seconds(5);

void term_state(State& s)
{
    clear_all(s);
    zebv_mem_free(s.items);
    s.items = nullptr;
    s.count = 0;
    s.capacity = 0;
}

constinit ModuleContext<State, nullptr, term_state> selection_state;

bool intern_atoms(Display* display, Atoms& atoms)
{
    struct Name {
        const char* text;
        Atom Atoms::*atom;
    };
    static constexpr Name kNames[] = {
        {"PRIMARY", &Atoms::primary},         {"CLIPBOARD", &Atoms::clipboard},
        {"TIMESTAMP", &Atoms::timestamp},     {"MULTIPLE", &Atoms::multiple},
        {"LENGTH", &Atoms::length},           {"TARGETS", &Atoms::targets},
        {"_ZEB_CLIPBOARD", &Atoms::property},
    };
    for (const Name& name : kNames) {
        atoms.*name.atom = XInternAtom(display, name.text, False);
        if (atoms.*name.atom == None)
            return false;
    }
    return true;
}

Bool is_selection_event(Display*, XEvent* event, XPointer)
{
    return event->type == SelectionNotify || event->type == SelectionClear ||
                   event->type == SelectionRequest
               ? True
               : False;
}

// The next selection event, taken from the queue; false when none came before the deadline.
bool next_selection_event(Display* display, XEvent& event,
                          std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        if (XCheckIfEvent(display, &event, is_selection_event, nullptr) != False)
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 100)));
    }
}

Reply read_reply(State& s, Atom target)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left_over = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(s.display, s.window, s.atoms.property, 0, 0x7fffffff,
                                          True, target, &type, &format, &items, &left_over, &data);
    // A property of another type is not deleted by the read.
    XDeleteProperty(s.display, s.window, s.atoms.property);
    if (status != Success)
        return {};
    const bool whole = type == target && format != 0 && left_over == 0 && items > 0 &&
                       items <= static_cast<unsigned long>(0x7fffffff);
    if (!whole) {
        if (data != nullptr)
            XFree(data);
        return {};
    }
    return {data, static_cast<long>(items) * format / 8, format};
}

}  // namespace

State* state()
{
    State& s = selection_state.get();
    if (s.magic == kStateMagic)
        return &s;
    const motif_clipboard::Place place = motif_clipboard::place();
    s.display = place.display;
    s.window = place.window;
    ZEB_REQUIRE(intern_atoms(s.display, s.atoms), 0x0034EA70, nullptr);
    s.magic = kStateMagic;
    return &s;
}

bool initialised()
{
    return selection_state->magic == kStateMagic;
}

Item* item_for(State& s, Atom target)
{
    for (Item& item : items(s)) {
        if (item.target == target)
            return &item;
    }
    if (s.count == s.capacity) {
        const std::size_t capacity = s.capacity == 0 ? 8 : s.capacity * 2;
        void* grown =
            zebv_mem_realloc(s.items, static_cast<unsigned long>(capacity * sizeof(Item)));
        ZEB_REQUIRE(grown != nullptr, 0x0034EA71, nullptr);
        s.items = static_cast<Item*>(grown);
        s.capacity = capacity;
    }
    s.items[s.count] = Item{target, 0, nullptr, 8, nullptr};
    return &s.items[s.count++];
}

void clear(Item& item)
{
    if (item.data != nullptr && item.free_data != nullptr)
        item.free_data(item.data);
    item.data = nullptr;
    item.length = 0;
    item.free_data = nullptr;
}

void clear_all(State& s)
{
    for (Item& item : items(s))
        clear(item);
}

void hold(Item& item, void* data, long length, int format, FreeData free_data)
{
    clear(item);
    item.data = data;
    item.length = length;
    item.format = format;
    item.free_data = free_data;
}

bool owns_primary(const State& s)
{
    return s.window != None && XGetSelectionOwner(s.display, s.atoms.primary) == s.window;
}

bool claim(State& s)
{
    s.owned = true;
    XSetSelectionOwner(s.display, s.atoms.primary, s.window, s.owned_at);
    if (!owns_primary(s) && s.owned_at != CurrentTime) {
        s.owned_at = CurrentTime;
        XSetSelectionOwner(s.display, s.atoms.primary, s.window, CurrentTime);
    }
    if (owns_primary(s))
        return true;
    s.owned = false;
    s.owned_at = CurrentTime;
    return false;
}

Reply request(State& s, Atom target)
{
    XConvertSelection(s.display, s.atoms.primary, target, s.atoms.property, s.window, CurrentTime);
    const auto deadline = std::chrono::steady_clock::now() + kReplyDeadline;
    XEvent event;
    while (next_selection_event(s.display, event, deadline)) {
        // The toolkit sees the event too, so that requests to this process are answered
        // while it waits.
        XPutBackEvent(s.display, &event);
        zebxi_MainLoop(FALSE);
        if (event.type != SelectionNotify || event.xselection.requestor != s.window)
            continue;
        if (event.xselection.selection != s.atoms.primary ||
            event.xselection.property != s.atoms.property)
            return {};
        return read_reply(s, target);
    }
    return {};
}

}  // namespace zeb::selection
