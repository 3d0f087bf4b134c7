// Keys: the Xt actions through which key presses reach windows.
#pragma once

#include <X11/Intrinsic.h>

namespace zeb {

// "handle_key": a key press in a window's client area.
void zebxi_key_action(Widget widget, XEvent* event, String* params, Cardinal* count);
// "ctl_handle_key": a key press in a control, for its parent window.
void zebxi_ctl_key_action(Widget widget, XEvent* event, String* params, Cardinal* count);

}  // namespace zeb
