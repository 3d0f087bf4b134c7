// The state of check boxes and radio buttons. The program sets it without notification, so
// no E_CONTROL follows.
#include <Xm/ToggleB.h>
#include <Xm/ToggleBG.h>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "zeb/ctl.h"

namespace {

void set_toggle(Widget toggle, bool checked)
{
    if (toggle == nullptr)
        return;
    const Boolean state = checked ? True : False;
    // Inside dialogs toggles are gadgets.
    if (XmIsToggleButtonGadget(toggle))
        XmToggleButtonGadgetSetState(toggle, state, False);
    else
        XmToggleButtonSetState(toggle, state, False);
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebk_ctl_is_checked(WINDOW ctl)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(ctl), 0x0034C601, FALSE);
    const zeb::WindowRecord& w = *zeb::record(ctl);
    ZEB_REQUIRE(w.type == WC_CHECKBOX || w.type == WC_RADIOBUTTON, 0x0034C606, FALSE);
    Widget toggle = w.main_widget;
    if (toggle == nullptr)
        return FALSE;
    const Boolean set = XmIsToggleButtonGadget(toggle) ? XmToggleButtonGadgetGetState(toggle)
                                                       : XmToggleButtonGetState(toggle);
    return set != False ? TRUE : FALSE;
}

ZEB_API void zebk_ctl_set_checked(WINDOW ctl, BOOLEAN checked)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(ctl), 0x0034C61F);
    const zeb::WindowRecord& w = *zeb::record(ctl);
    // A radio button is checked through its group.
    ZEB_REQUIRE(w.type == WC_CHECKBOX, 0x0034C624);
    set_toggle(w.main_widget, checked != FALSE);
}

ZEB_API void zebk_ctl_check_radio_button(WINDOW ctl, const WINDOW* group, int count)
{
    if (group == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        const zeb::WindowRecord* member = zeb::record(group[i]);
        if (member != nullptr)
            set_toggle(member->main_widget, group[i] == ctl);
    }
}

}  // extern "C"
