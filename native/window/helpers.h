// Waiting for the X server and the window manager.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Whether an X event of that type for the window has already arrived, asked with an echo
// message to the window's outer X window; FALSE after three unanswered attempts.
BOOLEAN zebx_win_peek_xevent(WINDOW win, int type);

}  // namespace zeb
