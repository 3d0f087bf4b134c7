// The modal loop of modal document windows: events run until the window is unmapped or
// destroyed, with every other window insensitive.
#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#include "native/event/main_loop.h"
#include "native/event/queue.h"
#include "native/window/helpers.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "zeb/app.h"
#include "zeb/win.h"

namespace {

struct LoopState {
    WINDOW win;
    bool alive;   // the main widget exists
    bool mapped;  // no UnmapNotify since the loop began
};

void forget_widget(Widget, XtPointer client_data, XtPointer)
{
    static_cast<LoopState*>(client_data)->alive = false;
}

void track_mapping(Widget, XtPointer client_data, XEvent* event, Boolean* go_on)
{
    auto* state = static_cast<LoopState*>(client_data);
    if (event->type == MapNotify)
        state->mapped = true;
    else if (event->type == UnmapNotify)
        state->mapped = false;
    *go_on = True;
}

bool running(const LoopState& state)
{
    return state.alive && state.mapped && zeb::zebxi_any_is_valid(state.win);
}

BOOLEAN loop_ends(void* data)
{
    return running(*static_cast<LoopState*>(data)) ? FALSE : TRUE;
}

}  // namespace

extern "C" {

ZEB_API void zebk_win_process_modal(WINDOW win)
{
    if (!zeb::zebxi_any_is_valid(win))
        return;
    zeb::zebxi_dlg_modal_initialize(zeb::record(win)->outer_widget);
    XSync(zeb_display, False);
    zebk_app_process_pending_events();

    // The window may be gone already: the pending events ran its handler.
    if (zeb::zebxi_any_is_valid(win)) {
        Widget main = zeb::record(win)->main_widget;
        LoopState state{win, true, true};
        XtAddCallback(main, XmNdestroyCallback, forget_widget, &state);
        XtAddEventHandler(main, StructureNotifyMask, False, track_mapping, &state);
        while (running(state)) {
            zeb::zebxi_wait_for_next_event();
            zeb::zebxi_process_events_until_pred(loop_ends, &state);
        }
        // The widget outlives the record until Xt destroys it; the handlers point into
        // this frame.
        if (state.alive) {
            XtRemoveCallback(main, XmNdestroyCallback, forget_widget, &state);
            XtRemoveEventHandler(main, StructureNotifyMask, False, track_mapping, &state);
        }
    }
    zeb::zebxi_dlg_modal_terminate();
}

}  // extern "C"
