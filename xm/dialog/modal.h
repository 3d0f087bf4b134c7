// Dialogs: the hidden shell that parents them, dialogs of UID files and the modal stack that
// keeps every other window insensitive while a modal dialog is up.
#pragma once

#include "core/window/record.h"

extern "C" {

// The hidden shell that parents the dialogs of the current screen; NULL before start-up.
extern zeb::WidgetRef xm_dlg_parent;
}

struct _WidgetRec;  // Xt's Widget

namespace zeb {

// At start-up: the dialog parent of the current screen and the fatal box. A fatal box that
// cannot be made ends the process with status 1.
void zebxi_dlg_init();
// A new hidden dialog parent on the X screen of that number: an application shell of 100 by
// 100 pixels that is realized but never mapped; NULL for a screen the display lacks.
WidgetRef zebxi_dlg_init_parent(int screen_number);
// The error dialog "Fatal" that the fatal and message boxes show; NULL before start-up.
WidgetRef zebxi_fatal_box();
// Where dialogs and message boxes go: the main widget of the window of attribute 13007 when
// it names a valid window (a top-level, child or dialog window, else fatal), otherwise
// xm_dlg_parent.
WidgetRef zebxi_dlg_get_parent_widget();

// Keeps the shell of a dialog parent sensitive while a dialog is made under it. A pop-up
// shell takes its parent's sensitivity once, when it is created, and keeps it: a box made
// under a window that a modal dialog has made insensitive could never be answered.
class SensitiveParent {
public:
    explicit SensitiveParent(WidgetRef parent);
    ~SensitiveParent();
    SensitiveParent(const SensitiveParent&) = delete;
    SensitiveParent& operator=(const SensitiveParent&) = delete;

private:
    WidgetRef shell_ = nullptr;  // made sensitive for the scope, NULL when it already was
};

// "zeb_create_dlg_cb" of UID files, the creation callback of a dialog's bulletin board; the
// tag points to the dialog's resource id. Makes the dialog's record and hangs it on the
// board's XmNuserData, which the UID file gives as the dialog's flags.
void zebxi_create_dlg_cb(WidgetRef board, void* tag, void* call_data);
// "zeb_motif_dlg_button_cb" of UID files, for the buttons of a Motif message or selection box
// whose XmNuserData holds the dialog: sends the dialog E_CONTROL at once, with the control id
// that the tag points to.
void zebxi_motif_dlg_button_cb(WidgetRef box, void* tag, void* call_data);
// Shows the dialog and sends its initial events with the mask; a modal dialog runs its own
// loop and returns when it has been closed: then a dialog of the UID file waits hidden for
// its next use, any other is destroyed. Returns the dialog.
WINDOW zebxi_manage_dialog(WINDOW dialog, long event_mask);
// Centres a dialog of xm_dlg_parent over the task window while its XmNdefaultPosition is
// True, and clears it. Before start-up has made the task window, Motif places the dialog.
void zebxi_set_geometry(WidgetRef board);

// Pushes a modal shell. The first push releases the pointer trap and makes every other window
// insensitive. FALSE, after a fatal message, when memory fails: nothing was pushed.
bool zebxi_dlg_modal_initialize(WidgetRef shell);
// Pops the top shell. The last pop makes every window sensitive again and gives the pointer
// trap back to the window that held it. Popping an empty stack is fatal.
void zebxi_dlg_modal_terminate();
// The shell at the top of the modal stack; NULL when no modal dialog is up.
WidgetRef zebxi_dlg_modal_shell_widget();
// Processes events until the box is no longer managed, waiting for the next event between
// rounds.
void zebxi_dlg_wait_unmanaged(WidgetRef box);

// Sets a compound-string resource of the widget from a text (NULL as ""), whose line breaks
// become separators.
void zebxi_chg_cs_res(WidgetRef widget, const char* resource, const char* text);

}  // namespace zeb
