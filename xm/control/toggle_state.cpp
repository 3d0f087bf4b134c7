// The state of check boxes and radio buttons, read from their toggle.
#include <Xm/ToggleB.h>
#include <Xm/ToggleBG.h>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "zeb/ctl.h"

extern "C" {

ZEB_API BOOLEAN zebk_ctl_is_checked(WINDOW ctl)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(ctl), 0x0034C601, FALSE);
    const zeb::WindowRecord& w = *zeb::record(ctl);
    ZEB_REQUIRE(w.type == WC_CHECKBOX || w.type == WC_RADIOBUTTON, 0x0034C606, FALSE);
    // Check boxes and radio buttons are toggle widgets, or gadgets inside dialogs.
    Widget toggle = w.main_widget;
    if (toggle == nullptr)
        return FALSE;
    const Boolean set = XmIsToggleButtonGadget(toggle) ? XmToggleButtonGadgetGetState(toggle)
                                                       : XmToggleButtonGetState(toggle);
    return set != False ? TRUE : FALSE;
}

}  // extern "C"
