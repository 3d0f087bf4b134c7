// Asking whether a window handle still names a window to draw on.
#pragma once

#include "core/window/record.h"

namespace zeb {

// The window record of a live window, or NULL; the magic is read only for a record that the
// live set knows.
WindowRecord* live_window(WINDOW win);

// Whether the window is still there to draw on after a call into the application, such as the
// dispatch of E_UPDATE: a handler may have destroyed it. The steps that follow such a call,
// showing the caret again and resetting the clip, are skipped when it is not.
bool survived(WINDOW win);
// The same for a window that was live when the live set had the generation `since`: while no
// record has come or gone, only its own flag needs reading.
bool survived(WINDOW win, unsigned long since);

}  // namespace zeb
