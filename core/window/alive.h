// Whether a window handle still names a live window record.
#pragma once

#include "core/memory/live.h"
#include "core/window/record.h"

namespace zeb {

// Asks the live set before the magic is read, so that a freed record is never touched. Ask
// again after any call into the application.
inline bool is_live_window(WINDOW win)
{
    return live::contains(win, live::Kind::window) && record(win)->head.magic == WINDOW_MAGIC;
}

}  // namespace zeb
