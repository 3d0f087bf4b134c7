// Object-click mode: the pointer trapped in a window under the question-mark cursor until the
// user clicks the object whose help is wanted.
#include "help/assoc/assoc.h"
#include "help/core/services.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/registry.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb::help {

namespace {

constexpr short kHelpCursor = 5;

// The pointer can be trapped, and the cursor set, only in a top-level or child window.
bool can_trap(WINDOW window)
{
    if (zebv_vobj_is_valid(window) == FALSE)
        return false;
    auto* const task = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
    if (window == task)
        return false;
    const long kind = reinterpret_cast<const WINDOW_HEAD*>(window)->kind & ~WK_MARKS;
    return kind == WK_TOPLEVEL || kind == WK_CHILD;
}

}  // namespace

void begin_click(HelpInfo& info, WINDOW window)
{
    if ((info.state & HELP_STATE_OBJCLICK) != 0)
        return;
    if (!can_trap(window)) {
        zebk_scr_beep();
        return;
    }
    info.state |= HELP_STATE_OBJCLICK;
    info.objclick_window = window;
    info.saved_cursor = zebk_win_get_cursor(window);
    zebk_win_set_cursor(window, kHelpCursor);
    zebvi_help_trans_objs(&info);
    zebk_win_trap_pointer(window);
}

void end_click(HelpInfo& info)
{
    if ((info.state & HELP_STATE_OBJCLICK) == 0)
        return;
    info.state &= ~HELP_STATE_OBJCLICK;
    zebk_win_release_pointer();
    // The window may be going: its E_DESTROY ends the mode.
    if (zebv_vobj_is_valid(info.objclick_window) != FALSE)
        zebk_win_set_cursor(info.objclick_window, info.saved_cursor);
    info.objclick_window = nullptr;
}

}  // namespace zeb::help

extern "C" {

void zebvi_help_begin_click(zeb::help::HelpInfo* info, WINDOW window, long)
{
    if (info != nullptr)
        zeb::help::begin_click(*info, window);
}

void zebvi_help_end_click(zeb::help::HelpInfo* info)
{
    if (info != nullptr)
        zeb::help::end_click(*info);
}

ZEB_API void zebv_help_begin_objclick(HELP_HANDLE help, WINDOW win, long reserved)
{
    zebvi_help_begin_click(zebvi_help_get_hpinfo(help), win, reserved);
}

ZEB_API void zebv_help_end_objclick(HELP_HANDLE help)
{
    zebvi_help_end_click(zebvi_help_get_hpinfo(help));
}

}  // extern "C"
