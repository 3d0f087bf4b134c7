// The main-loop step and its variants.
#include "native/event/main_loop.h"

#include <X11/Intrinsic.h>

#include "core/error/frame.h"
#include "native/event/event_hook.h"
#include "native/event/trace.h"
#include "xm/app/startup.h"
#include "xm/input/mouse.h"
#include "xm/window/destroy.h"
#include "zeb/app.h"

namespace {

constexpr long kUpdateEventMask = ExposureMask | StructureNotifyMask;

// Offers the event to the X event hook; false when the hook discards it, which is traced.
bool passes_hook(XEvent& event)
{
    if (zeb::event_hook_p == nullptr || zeb::dispatch_to_event_hook(&event) != FALSE)
        return true;
    zeb::zebx_dump_xevent("Discard", &event);
    return false;
}

}  // namespace

namespace zeb {

XEventHook event_hook_p = nullptr;

BOOLEAN zebxi_MainLoop(BOOLEAN block)
{
    const XtInputMask pending = XtAppPending(zeb_context);
    if (pending != 0 && (pending & XtIMXEvent) == 0) {
        XtAppProcessEvent(zeb_context, pending);
        return 1;
    }
    if (pending == 0 && block == 0)
        return 0;
    XEvent event;
    XtAppNextEvent(zeb_context, &event);
    if (!passes_hook(event))
        return 1;
    zebx_dump_xevent("Dispatch", &event);
    zebx_preDispatch_event_process(&event);
    XtDispatchEvent(&event);
    if (zebxi_wait_cursor_on() != FALSE)
        zebxi_set_wait_cursors(FALSE);
    return 1;
}

void zebxi_wait_for_next_event()
{
    XEvent event;
    XtAppNextEvent(zeb_context, &event);
    XPutBackEvent(zeb_display, &event);
}

void zebxi_process_updates()
{
    bool configured = true;
    while (configured) {
        XSync(zeb_display, False);
        configured = false;
        XEvent event;
        while (XCheckMaskEvent(zeb_display, kUpdateEventMask, &event)) {
            configured |= event.type == ConfigureNotify;
            if (!passes_hook(event))
                continue;
            zebx_dump_xevent("DoUpdate", &event);
            XtDispatchEvent(&event);
        }
    }
}

BOOLEAN zebxi_process_events_until_pred(LoopPredicate predicate, void* data)
{
    for (;;) {
        if (predicate != nullptr && (predicate(data) & 0xFFFF) != 0)
            return 1;
        if (zebxi_MainLoop(0) == 0)
            return 0;
    }
}

BOOLEAN dispatch_to_event_hook(XEvent* event)
{
    ErrorFrame frame;
    return event_hook_p(event);
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_app_process_pending_events(void)
{
    while (zeb::zebxi_MainLoop(0) != 0) {
    }
}

ZEB_API void zebk_scr_beep(void)
{
    if (zeb_display != nullptr)
        XBell(zeb_display, 100);
}

}  // extern "C"
