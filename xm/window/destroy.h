// Window destruction and the busy cursor.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

namespace zeb {

// Whether the busy cursor covers the windows.
BOOLEAN zebxi_wait_cursor_on();
// Shows or removes the busy cursor over every top-level window and dialog.
void zebxi_set_wait_cursors(BOOLEAN on);

// The status zebxi_close_app ends the process with. The fatal message box sets 1 before it
// destroys the task window.
void zebxi_set_close_status(int status);
// Sensitivity for a modal dialog: every top-level window but the one of the shell (or only
// its menu bar, under attribute 13019), and the task window's menu bar.
void zebxi_sensitize_windows(WidgetRef shell, BOOLEAN sensitive);
void zebxi_sensitize_single_window(WidgetRef widget, BOOLEAN sensitive);

}  // namespace zeb
