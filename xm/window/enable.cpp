// Enabling and disabling windows, dialogs and controls.
#include <X11/Intrinsic.h>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

void sensitize(Widget widget, bool sensitive)
{
    if (widget != nullptr)
        XtSetSensitive(widget, sensitive ? True : False);
}

// The widgets that make up a control, by its type.
void sensitize_control(const WindowRecord& ctl, bool sensitive)
{
    switch (ctl.type) {
        case WC_LBOX:
            if (ctl.main_widget != nullptr)
                sensitize(XtParent(ctl.main_widget), sensitive);
            sensitize(ctl.main_widget, sensitive);
            break;
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            sensitize(ctl.main_widget, sensitive);
            sensitize(ctl.part.control.arrow_button, sensitive);
            break;
        default:
            sensitize(ctl.main_widget, sensitive);
            break;
    }
}

}  // namespace

extern "C" {

ZEB_API void zebk_vobj_set_enabled(WINDOW win, BOOLEAN enabled)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x003495B5);
    WindowRecord& w = *zeb::record(win);
    const long kind = zeb::kind_proper(w);
    ZEB_REQUIRE(kind == WK_TOPLEVEL || kind == WK_CHILD || kind == WK_DIALOG || kind == WK_CONTROL,
                0x003495BA);
    const bool on = enabled != FALSE;
    w.enabled = on ? 1 : 0;
    if (kind == WK_CONTROL) {
        sensitize_control(w, on);
        return;
    }
    // A control keeps its own enabled flag: enabling the window gives each control back the
    // state it had on its own.
    if (!on) {
        for (const WindowRecord* ctl = w.control_list; ctl != nullptr; ctl = ctl->next)
            sensitize_control(*ctl, false);
        sensitize(w.main_widget, false);
        return;
    }
    sensitize(w.main_widget, true);
    for (const WindowRecord* ctl = w.control_list; ctl != nullptr; ctl = ctl->next) {
        if (ctl->enabled != 0)
            sensitize_control(*ctl, true);
    }
}

}  // extern "C"
