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

}  // namespace zeb
