// Dialogs made from definition arrays in the running toolkit.
#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include "core/memory/live.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/window/create.h"
#include "zeb/ctl.h"
#include "zeb/dlg.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// IsViewable means that the window and all its ancestors are mapped. The realized test comes
// first, since an unrealized widget has no window to ask about.
bool viewable(Widget widget)
{
    XWindowAttributes attributes{};
    return XtIsRealized(widget) &&
           XGetWindowAttributes(XtDisplay(widget), XtWindow(widget), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

win_def dialog_entry(const char* title)
{
    win_def d{};
    d.type = W_MODELESS;
    d.rect = RECT{40, 40, 200, 260};
    d.title = const_cast<char*>(title);
    return d;
}

win_def control_entry(int type, const char* title, short id, RECT rect)
{
    win_def d{};
    d.type = type;
    d.rect = rect;
    d.title = const_cast<char*>(title);
    d.u.ctl.id = id;
    return d;
}

// The controls are made while the dialog's board is still hidden; each must still get a
// window of its own and show with the dialog.
TEST(DefinitionDialog, ShowsItsControls)
{
    zeb::test::RunningToolkit toolkit;
    // The first entry describes the dialog and the next four its controls. No count is passed, so
    // the zeroed entry has to close the array.
    win_def defs[]{dialog_entry("Controls"),
                   control_entry(WC_PUSHBUTTON, "OK", 1, RECT{10, 10, 34, 90}),
                   control_entry(WC_CHECKBOX, "Check", 2, RECT{40, 10, 60, 120}),
                   control_entry(WC_EDIT, "text", 3, RECT{70, 10, 100, 200}),
                   control_entry(WC_LBOX, "list", 4, RECT{110, 10, 150, 200}),
                   win_def{}};
    WINDOW dialog = zebk_dlg_create_def(defs, 0, quiet_handler, nullptr);
    ASSERT_NE(dialog, nullptr);
    // Mapping goes through the server and needs events to be dispatched. The controls are looked
    // at only after the dialog is viewable, as none of them can be before it.
    ASSERT_TRUE(zeb::test::pump_until([&] { return viewable(zeb::record(dialog)->main_widget); }));
    int controls = 0;
    for (const WindowRecord* c = zeb::record(dialog)->control_list; c != nullptr; c = c->next) {
        EXPECT_TRUE(viewable(c->main_widget)) << "control " << c->part.control.id;
        ++controls;
    }
    // Without the count, an empty or short control list would pass the loop above unnoticed.
    EXPECT_EQ(controls, 4);
    zebk_vobj_destroy(dialog);
}

// A text edit entry is refused, and what was made of the dialog goes with it.
TEST(DefinitionDialog, RefusesATextEditAndLeavesNothing)
{
    zeb::test::RunningToolkit toolkit;
    // The count is taken before the dialog is made, so the last check compares against whatever
    // pop-ups the parent had already.
    const Cardinal popups = xm_dlg_parent->core.num_popups;
    // An acceptable button stands before the refused entry, so the refusal is not met on the first
    // control.
    win_def defs[]{dialog_entry("Refused"),
                   control_entry(WC_PUSHBUTTON, "OK", 1, RECT{10, 10, 34, 90}),
                   control_entry(WC_TEXTEDIT, "", 2, RECT{40, 10, 100, 200}), win_def{}};
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_dlg_create_def(defs, 0, quiet_handler, nullptr), nullptr);
    EXPECT_TRUE(errors.saw(0x0034A055));
    // No dialog may be left in the toolkit's own list, nor, by the next check, a shell among the
    // pop-ups of the parent widget.
    EXPECT_EQ(zeb::xm_list_dialog, nullptr);
    EXPECT_EQ(xm_dlg_parent->core.num_popups, popups);
}

}  // namespace
