// The event handlers of the viewer's windows.
#pragma once

#include <zeb/event.h>

#include "help/viewer/records.h"

namespace zeb::help {

// A help window (topic window or pop-up): menu commands, buttons, the scroll bar and keys.
long helpgi_helpwin_eh(WINDOW win, EVENT* event);
// The drawing area of a help window: updates, size changes and clicks on links.
long helpgi_drawwin_eh(WINDOW win, EVENT* event);

// The state of a window that the toolkit hands to a handler. The record is live for the
// call, even during its E_DESTROY, when the registry no longer lists it; the state is still
// asked for in the help library's own set.
PerWindow* handled_state(WINDOW win);

// Focuses a window and raises it with its ancestors below the task or screen window; a control
// is raised from its parent up. Print, task and screen windows and pixmaps are left alone.
void hlp_set_front_window(WINDOW win);

}  // namespace zeb::help
