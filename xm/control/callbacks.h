// The Motif callbacks through which controls report to their windows.
#pragma once

#include "zeb/types.h"

struct _WidgetRec;  // Xt's Widget

namespace zeb {

// Modify-verify callback of edit fields and combo boxes that have a format handler; the
// client data is the control.
void zebxi_edit_get_formatted_cb(_WidgetRec* widget, void* ctl, void* call_data);
// While the program itself replaces the text of the control, its change is not reported;
// NULL ends that.
void zebxi_set_title_skip(WINDOW ctl);

}  // namespace zeb
