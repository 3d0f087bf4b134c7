// Mouse buttons, pointer motion and the pointer trap; structure changes, close and help
// requests; the event mask and the first events of a new window.
#pragma once

#include <X11/Intrinsic.h>

#include "zeb/event.h"
#include "zeb/types.h"

namespace zeb {

// Installs the X event handlers and callbacks of the window's kind, the focus handlers last.
void zebxi_set_event_handlers(WINDOW win);
// Makes the window manager's close request on the shell of a task, top-level or dialog window
// an E_CLOSE, and keeps the window manager from destroying the shell.
void zebxi_get_wm_close(Widget shell, WINDOW win);
// The first events of a new window: it is waited for and marked mapped when it is shown,
// E_SIZE is queued, the event mask set and E_CREATE dispatched, so that E_CREATE comes first.
void zebxi_send_initial_events(WINDOW win, long mask);

// The X input mask selected for a window with that event mask: with by_mask (attribute 13003)
// only the pointer and key input the mask asks for, otherwise all input.
long x_input_mask(long event_mask, bool by_mask);

// Reads the display's multi-click time as the double-click interval and answers it, in
// milliseconds; the interval stays as it was without a display.
int zebxi_get_double_time();

// The toolkit button of an X button: MOUSE_BUTTON_LEFT ... MOUSE_BUTTON_WHEEL_DOWN, or
// kUnknownButton for the buttons the toolkit ignores (sideways scrolling, back, forward).
constexpr short kUnknownButton = -2;
short toolkit_button(unsigned int x_button);

// Dispatches a mouse event of the window: to the trapping window, moved into its client area,
// when another window traps the pointer; from a disabled window to its first enabled
// ancestor, moved by the outer rectangles it crosses; dropped when none is enabled.
void zebxi_send_mouse_event(WINDOW win, EVENT* event);

// The trapping window, or NULL.
WINDOW zebxi_get_trapped_window();
// Called by window destruction while the window's widgets still exist: a trapping window
// gives up the trap, and a window that last saw the pointer is forgotten, so that a trap of
// another window then goes on from the pointer's position over that window.
void zebxi_mouse_window_destroyed(WINDOW win);

// Whether a modal dialog's loop may end: the window was last unmapped and its shell is the
// shell of the modal dialog on top.
BOOLEAN zebxi_Modal_unMapped(WINDOW win);

// Seen by the main-loop step before Xt dispatches an X event. Xt drops pointer input over
// insensitive widgets; this hands input over a disabled window to its enabled ancestors,
// unless a modal dialog blocks the window.
void zebx_preDispatch_event_process(XEvent* event);

// The X handlers, timer and callbacks; the client data is the window.
void zebxi_mouse_button_eh(Widget widget, XtPointer data, XEvent* event, Boolean* go_on);
void zebxi_mouse_motion_eh(Widget widget, XtPointer data, XEvent* event, Boolean* go_on);
void zebxi_mouse_time(XtPointer unused, XtIntervalId* id);
void zebxi_vobj_help_cb(Widget widget, XtPointer data, XtPointer call_data);
void zebxi_win_close_cb(Widget widget, XtPointer data, XtPointer call_data);
void zebxi_task_structure_event(Widget widget, XtPointer data, XEvent* event, Boolean* go_on);
void zebxi_structure_notify_event(Widget widget, XtPointer data, XEvent* event, Boolean* go_on);

}  // namespace zeb
