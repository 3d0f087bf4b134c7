// What the Motif callbacks of controls send.
#pragma once

#include <X11/Intrinsic.h>

#include "zeb/event.h"
#include "zeb/types.h"

struct _WidgetRec;  // Xt's Widget

namespace zeb {

// Queues the scroll event of a scroll bar for the window, with the auto-repeat of a held
// scroll bar.
void zebxi_send_scrollbar_event(Widget scroll_bar, WINDOW target, EVENT* event);

// A modal loop begins: the scroll bar last pressed stops its auto-repeat.
void zebxi_correct_sb_auto_scroll();

// Modify-verify callback of edit fields and combo boxes that have a format handler; the
// client data is the control.
void zebxi_edit_get_formatted_cb(_WidgetRec* widget, void* ctl, void* call_data);
// While the program itself replaces the text of the control, its change is not reported;
// NULL ends that.
void zebxi_set_title_skip(WINDOW ctl);
// The same while the program sets the selection of the control.
void zebxi_set_selection_skip(WINDOW ctl);

// The callbacks that turn what the user does to a control into its E_CONTROL; the client
// data is the control.
void zebxi_activate_PB_cb(Widget button, XtPointer ctl, XtPointer call_data);
void zebxi_activate_RBCB_cb(Widget toggle, XtPointer ctl, XtPointer call_data);
void zebxi_activate_edit_cb(Widget text, XtPointer ctl, XtPointer call_data);
void zebxi_scrollbar_cb(Widget scroll_bar, XtPointer ctl, XtPointer call_data);
void zebxi_lbox_cb(Widget list, XtPointer ctl, XtPointer call_data);
// Keeps the real text of a password edit and lets the field show fill characters.
void zebxi_edit_get_password_cb(Widget text, XtPointer ctl, XtPointer call_data);
// The scroll bar last pressed is forgotten when it goes.
void zebxi_scroll_destroy_cb(Widget scroll_bar, XtPointer ctl, XtPointer call_data);
// A drop-down list's text field loses its selection with the focus.
void zebxi_listbutton_focus_out(Widget text, XtPointer ctl, XtPointer call_data);
// An editable field shows its insertion cursor only while it has the focus, so that the
// focus is where the user sees a cursor.
void zebxi_show_cursor_with_focus(Widget text);

// The pop-up list of drop-down lists and combo boxes: the arrow opens it on a click, or at
// once for a drag when it is held.
void ComboArrowArmCB(Widget arrow, XtPointer ctl, XtPointer call_data);
void zebxi_arrowbtn_cb(Widget arrow, XtPointer ctl, XtPointer call_data);
void zebxi_popup_help_cb(Widget list, XtPointer ctl, XtPointer call_data);
void ComboListCrossingEH(Widget list, XtPointer ctl, XEvent* event, Boolean* go_on);
void ComboGrabKeyboardEH(Widget scroll_bar, XtPointer ctl, XEvent* event, Boolean* go_on);
void zebxi_popup_eh(Widget shell, XtPointer ctl, XEvent* event, Boolean* go_on);

}  // namespace zeb
