// Controls that UID files create: the creation procedures their widgets name.
#pragma once

#include <X11/Intrinsic.h>

namespace zeb {

// "zeb_create_ctl_cb": wraps the widget as a control whose id is the tag; 0 when done, or the
// type of a drop-down list or combo box whose parts are still missing.
int zebxi_create_ctl_cb(Widget widget, XtPointer tag, XtPointer call_data);
// "zeb_create_travs_ctl_cb": the same after adding the widget to keyboard traversal.
int zebxi_create_travs_ctl_cb(Widget widget, XtPointer tag, XtPointer call_data);
// "zeb_kbd_traversal": makes the widget a tab group.
void zebxi_kbd_traversal(Widget widget, XtPointer tag, XtPointer call_data);
// "zeb_create_special_cb": attaches a part of a drop-down list, combo box or group box.
void zebxi_create_special_cb(Widget widget, XtPointer tag, XtPointer call_data);
// "zeb_create_password_ctl_cb": wraps the text widget as a password edit.
void zebxi_create_password_ctl_cb(Widget widget, XtPointer tag, XtPointer call_data);

}  // namespace zeb
