// The window records behind the widgets, events and callbacks of the input handlers.
#pragma once

#include <X11/Intrinsic.h>

#include "core/memory/live.h"
#include "core/window/record.h"

namespace zeb {

// Kinds that receive events of their own.
constexpr long kEventKinds = WK_TASK | WK_TOPLEVEL | WK_CHILD | WK_DIALOG;

// Client data, XmNuserData and the application's handles may name a record that was freed:
// the live set is asked before the magic is read.
inline bool is_valid_window(WINDOW win)
{
    return live::contains(win, live::Kind::window) && record(win)->head.magic == WINDOW_MAGIC;
}

// The kind proper of a valid window has one of the bits.
inline bool has_kind(WINDOW win, long kinds)
{
    return (kind_proper(*record(win)) & kinds) != 0;
}

// The record that the widget carries in XmNuserData, unchecked; NULL for none.
WINDOW user_data_window(Widget widget);

// The nearest shell at or above the widget; NULL for none.
Widget enclosing_shell(Widget widget);

// Whether the window and its ancestors up to the task or screen window are all shown.
bool shown_to_the_top(WINDOW win);

}  // namespace zeb
