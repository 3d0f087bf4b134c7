// View-object helpers with the native calls they go through given by the caller.
#pragma once

#include "zeb/types.h"

namespace zeb {

// The native calls through which a title is set.
struct TitleTarget {
    void (*set_title)(WINDOW win, const char* title);
    WINDOW (*focus)();
    void (*select)(WINDOW ctl, long start, long end);
};

void set_title(WINDOW win, const char* title, const TitleTarget& target);

// The top window above the focused object; NULL for none or a dialog.
WINDOW focus_topwin(WINDOW focus);

}  // namespace zeb
