// The task window is shown only while no window has a menu bar of its own.
#include "core/memory/module_context.h"
#include "native/window/helpers.h"
#include "xm/window/task_window.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace {

struct TaskWindowState {
    int num_wins_with_menus;
    bool show_task_win;  // the task window's visibility is to be looked at again
};

void init_state(TaskWindowState& state)
{
    state = {0, true};
}

constinit zeb::ModuleContext<TaskWindowState, init_state> task_state;

}  // namespace

namespace zeb {

void zebx_app_modify_menu_cnt(int delta)
{
    TaskWindowState& state = task_state.get();
    state.num_wins_with_menus += delta;
    state.show_task_win = true;
}

int zebx_app_menu_count()
{
    return task_state->num_wins_with_menus;
}

void zebx_task_win_display()
{
    TaskWindowState& state = task_state.get();
    // During an update the mark stays, to be applied after a later event.
    if (!state.show_task_win || zebv_app_proc_update() != FALSE)
        return;
    state.show_task_win = false;
    WINDOW task = xm_task_win;
    if (!zebxi_any_is_valid(task))
        return;
    const WindowRecord& w = *record(task);
    if (state.num_wins_with_menus > 0) {
        if (w.visible != 0)
            zebk_vobj_set_visible(task, FALSE);
    } else if (w.visible == 0 && w.being_destroyed == 0 &&
               zebk_vobj_get_attr(nullptr, ATTR_SHOW_TASK_WINDOW) != 0) {
        zebk_vobj_set_visible(task, TRUE);
    }
}

}  // namespace zeb
