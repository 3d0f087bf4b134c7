// The help request of the standard dialogs, which the task window answers.
#include "zeb/attr.h"
#include "zeb/dm.h"
#include "zeb/event.h"
#include "zeb/win.h"

extern "C" {

ZEB_API long zebv_dm_send_help(long topic)
{
    auto* task = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
    if (task == nullptr)
        return -1;
    EVENT event{};
    event.type = E_HELP;
    event.v.help.topic = topic;
    return zebk_win_dispatch_event(task, &event);
}

}  // extern "C"
