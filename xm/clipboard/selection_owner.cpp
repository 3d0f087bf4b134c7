// This process as owner of PRIMARY: answering other clients' requests and losing the
// selection to one of them.
#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/memory/module_context.h"
#include "xm/clipboard/selection.h"
#include "xm/clipboard/window_error_trap.h"
#include "zeb/cb.h"

namespace {

using zeb::selection::Item;
using zeb::selection::State;

// The answers to the standard targets outlive the request: XChangeProperty only copies them,
// but they are kept here so that a large TARGETS list is not allocated at every request.
struct Answers {
    zeb::Vector<long> targets;
    long length;
    long timestamp;
};

void term_answers(Answers& answers)
{
    zeb::Vector<long>().swap(answers.targets);
}

constinit zeb::ModuleContext<Answers, nullptr, term_answers> answers;

struct Property {
    const void* data;
    int format;
    int items;
};

bool fill_targets(const State& s, zeb::Vector<long>& targets)
{
    targets.clear();
    const bool grown = zeb::try_grow([&] { targets.reserve(s.count + 4); });
    if (!grown)
        return false;
    for (Atom standard : {s.atoms.targets, s.atoms.multiple, s.atoms.timestamp, s.atoms.length})
        targets.push_back(static_cast<long>(standard));
    for (const Item& item : zeb::selection::items(s))
        targets.push_back(static_cast<long>(item.target));
    return true;
}

// What answers the target, or nothing (data NULL) when it is refused.
Property answer_for(const State& s, Atom target)
{
    Answers& a = answers.get();
    if (target == s.atoms.targets) {
        ZEB_REQUIRE(fill_targets(s, a.targets), 0x0034EA72, Property{});
        return {a.targets.data(), 32, static_cast<int>(a.targets.size())};
    }
    if (target == s.atoms.length) {
        a.length = 0;
        for (const Item& item : zeb::selection::items(s))
            a.length = std::max(a.length, item.length);
        return {&a.length, 32, 1};
    }
    if (target == s.atoms.timestamp) {
        a.timestamp = static_cast<long>(s.owned_at);
        return {&a.timestamp, 32, 1};
    }
    for (const Item& item : zeb::selection::items(s)) {
        if (item.target == target && item.data != nullptr) {
            const long items = item.length * 8 / item.format;
            if (items > 0x7fffffff)
                return {};
            return {item.data, item.format, static_cast<int>(items)};
        }
    }
    return {};
}

bool may_serve(const State& s, const XSelectionRequestEvent& request)
{
    return s.owned && (request.time == CurrentTime || request.time >= s.owned_at);
}

}  // namespace

extern "C" {

ZEB_API void zebxi_do_selectrequest(XEvent* event)
{
    if (event == nullptr || event->type != SelectionRequest || !zeb::selection::initialised())
        return;
    State& s = *zeb::selection::state();
    const XSelectionRequestEvent& request = event->xselectionrequest;
    if (request.owner != s.window || request.selection != s.atoms.primary)
        return;

    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.send_event = True;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // An obsolete requestor names no property; the target serves as one.
    reply.property = request.property != None ? request.property : request.target;

    const Property answer = may_serve(s, request) && request.target != s.atoms.multiple
                                ? answer_for(s, request.target)
                                : Property{};
    // The requestor may have gone since it asked; then nobody waits for the answer.
    zeb::WindowErrorTrap trap(s.display, request.requestor);
    if (answer.data != nullptr) {
        XChangeProperty(s.display, request.requestor, reply.property, request.target, answer.format,
                        PropModeReplace, static_cast<const unsigned char*>(answer.data),
                        answer.items);
    } else {
        XChangeProperty(s.display, request.requestor, reply.property, request.target, 8,
                        PropModeReplace, nullptr, 0);
        reply.property = None;
    }
    XSendEvent(s.display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
}

ZEB_API void zebxi_do_selectclear(XEvent* event)
{
    if (event == nullptr || event->type != SelectionClear || !zeb::selection::initialised())
        return;
    State& s = *zeb::selection::state();
    const XSelectionClearEvent& clear = event->xselectionclear;
    if (clear.window != s.window || clear.selection != s.atoms.primary)
        return;
    s.owned = false;
    // The next claim is made at this time.
    s.owned_at = clear.time;
    zeb::selection::clear_all(s);
}

}  // extern "C"
