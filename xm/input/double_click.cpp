// Double-click detection.
#include "xm/input/double_click.h"

#include <cstdlib>

namespace zeb {

namespace {

// Follows a click through three phases: a press is recorded, its matching release arms the state,
// and a second press near enough in time and place completes the pair. Presses and releases must
// be reported in the order they happen.
constexpr int kSlop = 5;  // pixels a double click may wander

bool same_place(const Click& first, const Click& next, unsigned long trap_window)
{
    return next.button == first.button &&
           (next.window == first.window || (trap_window != 0 && next.window == trap_window));
}

// X times are 32-bit and wrap after 49 days.
unsigned long elapsed(unsigned long from, unsigned long to)
{
    // The mask keeps the difference right across the wrap where long has 64 bits: from 0xFFFFFFF0
    // to 0x10 gives 0x20, 32 ms.
    return (to - from) & 0xFFFFFFFFUL;
}

}  // namespace

bool press_is_double(ClickState& state, const Click& press, unsigned long interval,
                     unsigned long trap_window)
{
    if (state.phase == ClickState::released && elapsed(state.first.time, press.time) <= interval &&
        std::abs(state.first.x - press.x) <= kSlop && std::abs(state.first.y - press.y) <= kSlop &&
        same_place(state.first, press, trap_window)) {
        // A third quick press thus starts a new click.
        state.phase = ClickState::idle;
        return true;
    }
    state.phase = ClickState::pressed;
    state.first = press;
    return false;
}

void note_release(ClickState& state, const Click& release, unsigned long trap_window)
{
    const bool completes =
        state.phase == ClickState::pressed && same_place(state.first, release, trap_window);
    state.phase = completes ? ClickState::released : ClickState::idle;
}

}  // namespace zeb
