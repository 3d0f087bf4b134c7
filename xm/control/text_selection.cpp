// The selection of edit fields and combo boxes.
#include <Xm/Text.h>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "xm/control/callbacks.h"
#include "zeb/ctl.h"
#include "zeb/win.h"

namespace {

// The text widget of an edit field or combo box; a fatal report and NULL for other windows.
Widget text_of(WINDOW ctl, MSG_ID invalid, MSG_ID wrong_type)
{
    // The handle is checked before its record is read. A combo box keeps its text in a separate
    // field widget, while an edit field is itself the text widget.
    ZEB_REQUIRE(
        zeb::zebxi_any_is_valid(ctl) != FALSE && zeb::kind_proper(*zeb::record(ctl)) == WK_CONTROL,
        invalid, nullptr);
    const zeb::WindowRecord& w = *zeb::record(ctl);
    const int type = zeb::effective_type(w);
    ZEB_REQUIRE(type == WC_EDIT || type == WC_LISTEDIT, wrong_type, nullptr);
    return type == WC_LISTEDIT ? w.part.control.text_field : w.main_widget;
}

}  // namespace

extern "C" {

ZEB_API void zebk_ctl_get_text_sel(WINDOW ctl, long* start, long* end)
{
    Widget text = text_of(ctl, 0x0034C60B, 0x0034C610);
    if (text == nullptr)
        return;
    XmTextPosition left = 0;
    XmTextPosition right = 0;
    // Without a selection both ends report the insertion position, so equal values mean a bare
    // cursor.
    if (XmTextGetSelectionPosition(text, &left, &right) == False || left == right)
        left = right = XmTextGetInsertionPosition(text);
    if (start != nullptr)
        *start = left;
    if (end != nullptr)
        *end = right;
}

ZEB_API void zebk_ctl_set_text_sel(WINDOW ctl, long start, long end)
{
    Widget text = text_of(ctl, 0x0034C615, 0x0034C61A);
    if (text == nullptr)
        return;
    const XmTextPosition last = XmTextGetLastPosition(text);
    // The unsigned comparison makes a negative end count as very large: with 10 characters, -1
    // becomes 10.
    if (static_cast<unsigned long>(end) > static_cast<unsigned long>(last))
        end = last;
    zebk_scr_set_focus_vobj(ctl);
    // The focus change may have reached the application.
    if (zeb::zebxi_any_is_valid(ctl) == FALSE)
        return;
    // Widget calls resume only after the control has been found still valid.
    const Time now = XtLastTimestampProcessed(XtDisplay(text));
    // Also unsigned, so a start of -1 lands here: the selection is cleared and the cursor goes to
    // end.
    if (static_cast<unsigned long>(start) >= static_cast<unsigned long>(end)) {
        XmTextClearSelection(text, now);
        XmTextSetInsertionPosition(text, end);
        XmTextSetTopCharacter(text, 0);
        return;
    }
    // The skip is set for this control just around the selection calls and has to be reset to null
    // afterwards.
    zeb::zebxi_set_selection_skip(ctl);
    XmTextSetSelection(text, start, end, now);
    XmTextSetInsertionPosition(text, start);
    XmTextSetTopCharacter(text, 0);
    zeb::zebxi_set_selection_skip(nullptr);
}

}  // extern "C"
