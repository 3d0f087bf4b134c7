// The hidden parent of dialogs, the dialogs of UID files and the modal stack.
#pragma once

#include <X11/Intrinsic.h>

#include "core/window/record.h"
#include "zeb/export.h"

extern "C" {

// The hidden shell that parents the dialogs of the current screen.
extern ZEB_API Widget xm_dlg_parent;
}

namespace zeb {

// At start-up: the dialog parent of the current screen and the fatal message box.
void zebxi_dlg_init();
// A new hidden dialog parent shell on the X screen of that number.
Widget zebxi_dlg_init_parent(int screen_number);

// "zeb_create_dlg_cb" of UID files; the tag points to the dialog's resource id.
void zebxi_create_dlg_cb(Widget widget, XtPointer tag, XtPointer call_data);
// "zeb_motif_dlg_button_cb" of UID files; the tag points to the control id to report.
void zebxi_motif_dlg_button_cb(Widget widget, XtPointer tag, XtPointer call_data);

// Pushes a modal shell: every other window becomes insensitive until it is popped.
void zebxi_dlg_modal_initialize(Widget shell);
// Pops the top of the modal stack.
void zebxi_dlg_modal_terminate();

// The shell of the modal dialog on top of the stack; NULL when no modal dialog runs.
WidgetRef zebxi_dlg_modal_shell_widget();

}  // namespace zeb
