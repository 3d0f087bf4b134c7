// Reading the records that widgets carry.
#include "xm/input/records.h"

#include <Xm/Xm.h>

namespace zeb {

WINDOW user_data_window(Widget widget)
{
    if (widget == nullptr)
        return nullptr;
    XtPointer data = nullptr;  // XmNuserData is written at pointer width
    XtVaGetValues(widget, XmNuserData, &data, nullptr);
    return static_cast<WINDOW>(data);
}

Widget enclosing_shell(Widget widget)
{
    while (widget != nullptr && !XtIsShell(widget))
        widget = XtParent(widget);
    return widget;
}

bool shown_to_the_top(WINDOW win)
{
    for (WINDOW w = win; is_valid_window(w); w = record(w)->head.parent) {
        if (has_kind(w, WK_TASK | WK_SCREEN))
            return true;
        if (record(w)->visible == 0)
            return false;
    }
    return false;
}

}  // namespace zeb
