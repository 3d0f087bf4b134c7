// The native dispatch entry, through which every sender of the window-system layers hands a
// toolkit event to a window.
#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/window/event_mask.h"
#include "core/window/record.h"
#include "native/event/trace.h"
#include "native/window/helpers.h"
#include "xm/app/startup.h"
#include "zeb/win.h"

namespace {

constexpr long kTargetKinds = WK_TASK | WK_TOPLEVEL | WK_CHILD | WK_DIALOG;

bool is_target(WINDOW win)
{
    return zeb::live::contains(win, zeb::live::Kind::window) && zeb::zebxi_any_is_valid(win) &&
           (zeb::kind_proper(*zeb::record(win)) & kTargetKinds) != 0;
}

}  // namespace

extern "C" {

ZEB_API long zebk_win_dispatch_event(WINDOW win, EVENT* event)
{
    // Nothing reaches an application before its start-up is complete.
    if (zeb_initialized == 0 || event == nullptr)
        return -1;
    // Control notifications are sent to the control's parent.
    ZEB_REQUIRE(is_target(win), 0x00348B29, -1);
    if (zeb::selects(zeb::record(win)->event_mask, event->type))
        zeb::zebx_dump_ZEBevent(win, event);
    const long result = zebv_win_dispatch_event(win, event);
    zeb::zebx_task_win_display();
    return result;
}

}  // extern "C"
