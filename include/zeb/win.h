/* Native window operations. */
#ifndef ZEB_WIN_H
#define ZEB_WIN_H

#include "zeb/event.h"
#include "zeb/slist.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Dispatch */

/* Gives the event to the window's extension objects and handler; the handler's result, or
   -1 before start-up has finished. */
ZEB_API long zebk_win_dispatch_event(WINDOW win, EVENT* event);

/* Destruction */

/* Destroys a window of any kind but the screen window, with everything it owns; its children
   and then the window receive E_DESTROY. Destroying the task window, or any window before
   start-up has finished, ends the process. An invalid or screen window is a warning. */
ZEB_API void zebk_vobj_destroy(WINDOW win);
/* A new list, owned by the caller, of the titles of the top-level windows and of the dialogs
   that are not being destroyed, sorted, each with its window as data; NULL when memory
   fails. */
ZEB_API SLIST zebk_scr_list_wins(void);
/* Shows the wait cursor over every window until the next X event is dispatched. */
ZEB_API void zebk_scr_set_busy_cursor(void);
/* Does nothing: the pointer stays visible. */
ZEB_API void zebk_scr_hide_cursor(void);

/* Utilities */

/* Enables or disables a top-level or child window, dialog or control; a window takes its
   controls along and gives back to each only the state it had on its own. */
ZEB_API void zebk_vobj_set_enabled(WINDOW win, BOOLEAN enabled);
/* Sets the title: a window's title bar, a control's label or text. The text stays the
   caller's. A NULL title is fatal. */
ZEB_API void zebk_vobj_set_title(WINDOW win, const char* title);
/* Copies at most size - 1 bytes of the title into the buffer and answers it; NULL, with an
   empty buffer, for a window that has no title. */
ZEB_API char* zebk_vobj_get_title(WINDOW win, char* buffer, long size);
/* Titles the window after the application and the document: "App - doc", "App - (Untitled
   n)" or just the application's title. */
ZEB_API void zebk_win_set_doc_title(WINDOW win, const char* document);
/* The client area in its own coordinates (a pixmap: where it lies). */
ZEB_API void zebk_vobj_get_client_rect(WINDOW win, RECT* rect);
/* The window's rectangle with its frame, in its parent's coordinates (top-level windows and
   dialogs: the window manager's frame on the screen). */
ZEB_API void zebk_vobj_get_outer_rect(WINDOW win, RECT* rect);
/* Moves and sizes the window so that its client area covers the rectangle (a control: its
   widget). The task window does not move. */
ZEB_API void zebk_vobj_move(WINDOW win, const RECT* rect);
/* Shows or hides the window. */
ZEB_API void zebk_vobj_set_visible(WINDOW win, BOOLEAN visible);

/* Converts a rectangle in place: units 0 pixels, 2 dialog units, any other character cells of
   6 by 13 pixels. A rectangle whose bottom is above its top or right left of its left is
   fatal. */
ZEB_API void zebk_rect_to_pixels(RECT* rect, int units);

/* Kind tests; TRUE or FALSE. */
ZEB_API BOOLEAN zebk_win_is_a_pixmap(WINDOW win);
ZEB_API BOOLEAN zebk_win_is_clearable(WINDOW win);
ZEB_API BOOLEAN zebk_win_is_drawable(WINDOW win);
/* TRUE for a task or top-level window that has a menu bar. */
ZEB_API BOOLEAN zebk_win_has_menu(WINDOW win);
/* The address of the head of the window's extension-object chain; NULL, after a fatal
   message, for a type that has none. */
ZEB_API QEL* zebk_win_get_qel_list_head(WINDOW win);

/* The font given to the window's controls, owned by the window; NULL for none. */
ZEB_API FONT zebk_win_get_ctl_font(WINDOW win);
/* Gives the font to every control that has none of its own and keeps a copy for new ones;
   NULL takes the font of attribute 719 when it names one, else removes the window's font. */
ZEB_API void zebk_win_set_ctl_font(WINDOW win, FONT font);
/* Merges the colour pairs (ended by component 0) into the window's control colours, or with
   remove takes them out, and applies what changed. */
ZEB_API void zebk_win_set_ctl_colors(WINDOW win, const COLOR_PAIR* pairs, BOOLEAN remove);
/* A copy of the window's control colours with the ending pair, owned by the caller (free
   with zebv_mem_free); NULL when there are none or memory fails. */
ZEB_API COLOR_PAIR* zebk_win_get_ctl_colors(WINDOW win);
/* A new list, owned by the caller, of the window's controls and child windows (controls
   first, each group oldest first), with each object as data and, when asked for, its title
   (controls always). The second argument is not used. NULL when memory fails. */
ZEB_API SLIST zebk_win_list_wins(WINDOW win, long unused, BOOLEAN titles);

/* Runs events until the window is unmapped or destroyed, with every other window
   insensitive. */
ZEB_API void zebk_win_process_modal(WINDOW win);

/* Timers */

/* Starts a timer that sends E_TIMER with its id to the window every interval milliseconds
   until it is destroyed; ids are never reused. A print window or control, or an interval
   that is not positive, is fatal and answers 0. */
ZEB_API long zebk_timer_create(WINDOW win, long interval);
/* Stops the timer; an unknown id is fatal. */
ZEB_API void zebk_timer_destroy(long id);

/* Cursors */

/* Shows cursor id over the client area of a top-level or child window: 0 to 10 are built in
   (4 the wait cursor, 5 help), larger ids come from the application's resource table. */
ZEB_API void zebk_win_set_cursor(WINDOW win, short id);
/* The id of the window's last cursor. */
ZEB_API short zebk_win_get_cursor(WINDOW win);

ZEB_END_DECLS

#endif
