// Geometry of windows and shells.
#pragma once

#include "core/window/record.h"

namespace zeb {

// The rectangle of the frame that the window manager drew around the shell, or the shell's
// own when there is none; FALSE when the widget is no shell.
BOOLEAN zebx_shell_get_outer_rect(WidgetRef shell, short* x, short* y, short* width, short* height);

}  // namespace zeb
