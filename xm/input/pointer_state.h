// What the mouse handlers and the pointer trap share.
#pragma once

#include <X11/Intrinsic.h>

#include "xm/input/double_click.h"
#include "zeb/types.h"

namespace zeb {

struct PointerState {
    ClickState click;
    unsigned long double_time{};  // milliseconds
    WINDOW trapping{};            // NULL when nothing is trapped
    Display* trap_display{};
    XtIntervalId trap_timer{};  // 0 when none is armed
    WINDOW last_window{};       // the window that last saw the pointer
    short last_v{};             // and where, in its client area
    short last_h{};
};

PointerState& pointer_state();

// Notes the pointer's position over a window.
void note_pointer(WINDOW win, int x, int y);

}  // namespace zeb
