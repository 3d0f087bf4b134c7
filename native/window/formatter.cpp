// Hooking the format handler of edit fields and combo boxes into Motif.
#include <Xm/Xm.h>

#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/control/callbacks.h"
#include "zeb/vobj.h"

namespace {

// The text widget whose changes the handler formats; NULL for controls without one.
Widget formatted_widget(const zeb::WindowRecord& ctl)
{
    if ((ctl.head.kind & WK_TEXTEDIT) != 0)
        return nullptr;
    if (ctl.type == WC_EDIT)
        return ctl.main_widget;
    if (ctl.type == WC_LISTEDIT)
        return ctl.part.control.text_field;
    return nullptr;
}

}  // namespace

extern "C" {

ZEB_API void zebk_vobj_set_formatter(WINDOW ctl, VOBJ_FORMAT_HANDLER handler)
{
    if (!zeb::zebxi_any_is_valid(ctl))
        return;
    const zeb::WindowRecord& w = *zeb::record(ctl);
    Widget widget = formatted_widget(w);
    if (widget == nullptr)
        return;
    // The record still holds the previous handler: the caller stores the new one after this.
    const bool had_handler = w.format_handler != nullptr;
    if (!had_handler && handler != nullptr) {
        XtAddCallback(widget, XmNmodifyVerifyCallback, zeb::zebxi_edit_get_formatted_cb, ctl);
        zeb::xt::set(widget, zeb::xt::verify_bell, False);
    } else if (had_handler && handler == nullptr) {
        XtRemoveCallback(widget, XmNmodifyVerifyCallback, zeb::zebxi_edit_get_formatted_cb, ctl);
        zeb::xt::set(widget, zeb::xt::verify_bell, True);
    }
}

}  // extern "C"
