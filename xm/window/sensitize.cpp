// Making the other windows insensitive while a modal dialog runs.
#include <X11/Intrinsic.h>

#include "native/window/helpers.h"
#include "xm/window/create.h"
#include "xm/window/destroy.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"

namespace zeb {

void zebxi_sensitize_windows(WidgetRef shell, BOOLEAN sensitive)
{
    // Read once, so every window in this pass is treated the same way.
    const bool menus_only = zebk_vobj_get_attr(nullptr, ATTR_MODAL_MENUS) != 0;
    for (WindowRecord* w = xm_list_topwin; w != nullptr; w = w->next) {
        // The dialog's own shell must keep its state, and a record being destroyed may no longer
        // have usable widgets.
        if (w->outer_widget == shell || w->being_destroyed != 0)
            continue;
        if (!menus_only)
            zebxi_sensitize_single_window(w->outer_widget, sensitive);
        else if (w->part.window.menubar != nullptr)
            zebxi_sensitize_single_window(w->part.window.menubar, sensitive);
    }
    // The task window is handled apart because it is not reached through the list. Its handle is
    // checked before its record is read.
    if (zebxi_any_is_valid(xm_task_win) && record(xm_task_win)->part.window.menubar != nullptr)
        zebxi_sensitize_single_window(record(xm_task_win)->part.window.menubar, sensitive);
}

void zebxi_sensitize_single_window(WidgetRef widget, BOOLEAN sensitive)
{
    if (widget != nullptr)
        XtSetSensitive(widget, sensitive != FALSE ? True : False);
}

}  // namespace zeb
