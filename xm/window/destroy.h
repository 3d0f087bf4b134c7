// Destroying windows, and the services over the window lists that go with it: sensitizing
// for modal dialogs and the busy cursor.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

namespace zeb {

// Takes the record out of its list and clears its magic. A record with a widget is freed by
// that widget's destroy callback; one without (a pixmap) loses its fonts and is freed now.
// A record missing from its list, and a kind without a list, are fatal.
void zebxi_unlink_window(WINDOW win);
// Xt destroy callback with the record as client data: frees the record.
void zebxi_destroy_cb(WidgetRef widget, void* client_data, void* call_data);

// Releases the drawing and multi-screen resources, flushes the display and ends the process,
// with status 0 unless a fatal message is ending the application.
[[noreturn]] void zebxi_close_app();
// The status zebxi_close_app ends the process with. The fatal message handler sets 1 before
// it destroys the task window.
void zebxi_set_close_status(int status);

// Sensitivity for a modal dialog: every top-level window but the one of the shell (or only
// its menu bar, under attribute 13019), and the task window's menu bar.
void zebxi_sensitize_windows(WidgetRef shell, BOOLEAN sensitive);
void zebxi_sensitize_single_window(WidgetRef widget, BOOLEAN sensitive);

// Maps (on) or unmaps the busy covers of every top-level window and dialog.
void zebxi_set_wait_cursors(BOOLEAN on);
// Whether the busy cursor is on.
BOOLEAN zebxi_wait_cursor_on();

}  // namespace zeb
