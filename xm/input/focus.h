// The focus window: the window or control that last took the keyboard focus through Motif's
// traversal, and the keys with which controls of ordinary windows move it.
#pragma once

#include <X11/Intrinsic.h>

#include "zeb/types.h"

namespace zeb {

// Installs the focus translations and handlers of the window's kind.
void zebxi_set_focus_handlers(WINDOW win);
// Makes Motif's traversal current on the widget that takes the window's focus.
void zebxi_set_traversal(WINDOW win);
// Called when a record is freed: the focus window is forgotten when it is this one.
void zebxi_register_destroy_focus(WINDOW win);
// Queues E_FOCUS for the window (a control's parent for a control), with E_CONTROL for edit
// fields and combo boxes, and shows or hides the caret.
void zebxi_send_app_focus_event(WINDOW win, BOOLEAN gained);

// The action "zeb_obj_focus", the focus-out handler of shells (client data the window) and
// the action "ctl_traversal_key".
void zebxi_obj_focus_action(Widget widget, XEvent* event, String* params, Cardinal* count);
void zebxi_focus_change_event(Widget widget, XtPointer data, XEvent* event, Boolean* go_on);
void zebxi_ctl_traversal_key(Widget widget, XEvent* event, String* params, Cardinal* count);

}  // namespace zeb
