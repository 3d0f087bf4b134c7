// The window event entry: every toolkit event for a window passes here on its way to the
// window's extension objects and handler.
#include "core/error/frame.h"
#include "core/memory/module_context.h"
#include "core/window/alive.h"
#include "core/window/record.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/errmsg.h"
#include "zeb/notebk.h"
#include "zeb/qel.h"
#include "zeb/win.h"

namespace {

// The help library's hook, offered every event before the chains; FALSE consumes it.
using EventHook = BOOLEAN (*)(void* data, WINDOW win, EVENT* event);

struct EntryContext {
    long dm_help_topic;      // help topic of standard dialogs that name none; 0 for none
    BOOLEAN first_dispatch;  // no event has entered yet
};

void init_context(EntryContext& context)
{
    context.dm_help_topic = 0;
    context.first_dispatch = TRUE;
}

constinit zeb::ModuleContext<EntryContext, init_context> context;

// Counts an update in progress for the length of its dispatch.
class UpdateScope {
public:
    explicit UpdateScope(bool update) : update_(update)
    {
        if (update_)
            zebv_app_set_update(TRUE);
    }
    ~UpdateScope()
    {
        if (update_)
            zebv_app_set_update(FALSE);
    }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    bool update_;
};

// FALSE from the hook means it consumed the event.
bool hook_consumes(WINDOW win, EVENT* event)
{
    const auto hook = reinterpret_cast<EventHook>(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK));
    if (hook == nullptr)
        return false;
    void* data = reinterpret_cast<void*>(zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK_DATA));
    zeb::ErrorFrame frame(win);
    return (hook(data, win, event) & 0xFFFF) == 0;
}

long dispatch(WINDOW win, EVENT* event)
{
    long result = -1;
    if (!hook_consumes(win, event) && zeb::is_live_window(win))
        result = zebv_qel_call_next(win, nullptr, event);
    // Objects are destroyed with their window even when the window's mask leaves out
    // E_DESTROY, or an object kept the event to itself.
    if (event->type == E_DESTROY && zeb::is_live_window(win))
        zebv_qel_destroy_list(&zeb::record(win)->qel_chain);
    return result;
}

}  // namespace

extern "C" {

ZEB_API long zebv_win_dispatch_event(WINDOW win, EVENT* event)
{
    EntryContext& entry = context.get();
    if (entry.first_dispatch != 0) {
        entry.first_dispatch = FALSE;
        zebv_errfrm_app_created();
    }
    if (event == nullptr || event->type == E_QEL)
        return -1;

    const UpdateScope update(event->type == E_UPDATE);
    if (event->type != E_UPDATE) {
        zebv_errmsg_flush_msg();  // replayed messages may have closed the window
        if (!zeb::is_live_window(win))
            return -1;
        if (event->type == E_DESTROY && (zeb::record(win)->head.kind & WK_NOTEBOOK_FACE) != 0)
            zebv_notebk_face_is_destroyed(win);
        if (event->type == E_HELP && event->v.help.topic == 0 && entry.dm_help_topic != 0) {
            EVENT help = *event;
            help.v.help.obj = nullptr;
            help.v.help.tag = 0;
            help.v.help.topic = entry.dm_help_topic;
            auto* const task =
                reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
            return zeb::is_live_window(task) ? dispatch(task, &help) : -1;
        }
    }
    if (!zeb::is_live_window(win))
        return -1;
    return dispatch(win, event);
}

ZEB_API long zebv_win_get_dm_help_topic(void)
{
    return context->dm_help_topic;
}

ZEB_API long zebv_win_set_dm_help_topic(long topic)
{
    const long previous = context->dm_help_topic;
    context->dm_help_topic = topic;
    return previous;
}

}  // extern "C"
