// Window records and the windows built from definitions.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"
#include "zeb/windef.h"

namespace zeb {

// The constructor of every window record: kind and list from the type and parent, defaults,
// screen and registration. A type that has no kind, or a parent that the type does not
// accept, is fatal and answers NULL; so is exhausted memory.
WINDOW zebxi_new_empty_window(int type, WINDOW parent);

// The rectangle of a window made without one: the parent's client area less room for the
// scroll bars and, under the task or screen window, for the window manager's frame.
RECT default_window_rect(int type, WINDOW parent, long flags);

// At start-up: the screen window and the task window with its widgets and menu bar.
void zebxi_initialize_windows();

// The drawing area "client" of a top-level or child window, its focus label, its scroll bars
// from the UID file and its event handlers.
void zebxi_create_clientarea(WINDOW win);

// "zeb_scroll_cb" of the scroll bars that UID files give windows; the tag is the window.
// Widget, tag and call data as Xt passes them.
void zebxi_win_scroll_cb(WidgetRef widget, void* tag, void* call_data);

// The PostScript file of print windows when the application names none: one name per
// process, in a directory of its own that only the process may enter. NULL when the
// directory cannot be made.
const char* temporary_print_name();

// The lists that hold the records of top-level windows, dialogs and pixmap windows, newest
// first; a window's controls and child windows are in lists of the window.
extern WindowRecord* xm_list_topwin;
extern WindowRecord* xm_list_dialog;
extern WindowRecord* xm_list_pixmap;
WindowRecord* zebxi_get_dialog_list();

// The list that a record belongs in by its kind and type; NULL for the task, screen and print
// windows, which are in none.
WindowRecord** home_list(WindowRecord& w);
// Puts the record at the head of the list.
void push_front(WindowRecord*& head, WindowRecord& w);
// Takes the record out of the list it is in, keeping the order of the others; false when it
// is in none.
bool detach(WindowRecord& w);

}  // namespace zeb
