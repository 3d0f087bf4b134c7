/* Native window operations: titles, destruction, palettes, event dispatch, mouse and keyboard
   input and the focus. */
#ifndef ZEB_WIN_H
#define ZEB_WIN_H

#include "zeb/event.h"
#include "zeb/slist.h"
#include "zeb/types.h"
#include "zeb/vobj.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

struct EVENT;

/* Sets the window's title (a control's label or text). The text stays the caller's. */
ZEB_API void zebk_vobj_set_title(WINDOW win, const char* title);
/* Copies at most size minus 1 bytes of the title into the buffer; the buffer, or NULL when the
   window has no title. */
ZEB_API char* zebk_vobj_get_title(WINDOW win, char* buffer, long size);
/* Destroys a window of any kind but the screen window; the task window ends the process. */
ZEB_API void zebk_vobj_destroy(WINDOW win);
/* The window that has the keyboard focus, or NULL. */
ZEB_API WINDOW zebk_scr_get_focus_vobj(void);

/* Creation */

/* Creates the top-level or child window of the first entry of a definition array under the
   parent (a modal document window always under the task window), then the controls and text
   edits of the entries that follow, up to the entry of type 0. The window gets the handler,
   the application data and the events of the mask; its E_CREATE comes before the call
   returns. A modal document window without WIN_FLAG_NO_MODAL_LOOP returns only once it has
   been closed. A bad parent, type or flag combination is a fatal message, and the result is
   then NULL. */
ZEB_API WINDOW zebk_win_create_def(win_def* defs, WINDOW parent, long event_mask,
                                   EVENT_HANDLER handler, void* app_data);
/* The same for one window given by its values; a NULL rectangle takes the parent's client
   area less room for scroll bars and the window manager's frame. */
ZEB_API WINDOW zebk_win_create(int type, const RECT* rect, const char* title, short menubar_id,
                               WINDOW parent, long flags, long event_mask, EVENT_HANDLER handler,
                               void* app_data);

/* Utilities */

/* Sets a window's title from a document title and the application title. */
ZEB_API void zebk_win_set_doc_title(WINDOW win, const char* title);
/* Stores the window's client rectangle, top and left 0 for most kinds. */
ZEB_API void zebk_vobj_get_client_rect(WINDOW win, RECT* rect);
/* Converts a rectangle in place from the units of a definition (0 pixels, 1 character
   cells, 2 dialog units) to pixels. */
ZEB_API void zebk_rect_to_pixels(RECT* rect, int units);
/* The colour pairs given to the window's controls; remove nonzero takes them out. */
ZEB_API void zebk_win_set_ctl_colors(WINDOW win, const COLOR_PAIR* pairs, BOOLEAN remove);
/* The font given to the window's controls; NULL for the default. */
ZEB_API void zebk_win_set_ctl_font(WINDOW win, FONT font);
/* Runs a modal loop on the window until it is unmapped or destroyed. */
ZEB_API void zebk_win_process_modal(WINDOW win);

/* Dispatch */

/* Delivers the event to the window: the hook of attribute 710, then the extension objects,
   then the window's handler. Refused with -1 until start-up has finished. The handler's
   result, or -1. A window that is not valid, or not a task, top-level, child or dialog
   window, is a fatal message (-1). */
ZEB_API long zebk_win_dispatch_event(WINDOW win, EVENT* event);
/* The portable half of the dispatch, without the trace and the task-window rule. Replays
   held messages, counts updates, sends an E_HELP without topic to the task window with the
   default dialog topic, and lets the hook of attribute 710 consume the event. An E_DESTROY
   destroys what is left of the window's extension objects. The result of whoever handled the
   event, or -1; events of type E_QEL always give -1. */
ZEB_API long zebv_win_dispatch_event(WINDOW win, EVENT* event);

/* The help topic given to standard dialogs that name none (0: none); the setter returns the
   previous one. */
ZEB_API long zebv_win_get_dm_help_topic(void);
ZEB_API long zebv_win_set_dm_help_topic(long topic);

/* 0 when the creation flags suit the window type under the parent, 0x01520002 ("Failed to
   create window") when they do not, 0x01230001 ("Incorrect Window type") for a type that
   cannot be created this way. Nothing is dispatched. */
ZEB_API MSG_ID zebv_win_check_flags(int type, WINDOW parent, long flags);
/* Creates the window of a window resource and its controls under the parent. Under a dialog
   or a notebook the definition becomes a borderless child. NULL after an error message when
   the resource is missing or its flags do not suit; the caller's API mark is then removed. */
ZEB_API WINDOW zebv_win_create_res(long resource_id, WINDOW parent, long event_mask,
                                   EVENT_HANDLER handler, void* app_data);
/* 0, or 0x01220003 ("Invalid Font handle") when a font of the definition array is not a
   valid font. Nothing is dispatched. */
ZEB_API MSG_ID zebv_win_check_fonts(const win_def* entries);
/* Maps the font for the window, when given, and makes it the font of the window's controls. */
ZEB_API void zebv_win_set_ctl_font(WINDOW win, FONT font);

/* Called for each child by zebv_win_enum_wins; FALSE ends the walk. */
typedef BOOLEAN (*WIN_ENUM_FUNCTION)(WINDOW child, long data);
/* Calls the function for each child window, dialog and control, oldest first, inside an
   error frame for the window. TRUE, or FALSE when the children cannot be listed. */
ZEB_API BOOLEAN zebv_win_enum_wins(WINDOW win, WIN_ENUM_FUNCTION function, long data, long unused);

/* The first extension object of the window's chain with the class name and, unless value is
   0, the value. NULL when there is none, the walk meets an object without a class name, or
   the window is not valid. */
ZEB_API QEL zebv_win_get_qel(WINDOW win, const char* class_name, long value);
/* The window's keyboard navigation object, or NULL. */
ZEB_API QEL zebv_win_get_nav(WINDOW win);
/* A new list, owned by the caller, of the class names of the window's chain, last object
   first, each with the object as its data. NULL for an empty chain, when memory fails, or
   when an object has no class name. */
ZEB_API SLIST zebv_win_list_qels(WINDOW win);
/* The text edit with the control id in the window, or NULL. */
ZEB_API TXEDIT zebv_win_get_tx(WINDOW win, long control_id);

/* Input */

/* Sets the events the window's handler receives (bit n: event type n) and, with attribute
   13003 set, the X input selected for its client area. The window must be a valid task,
   top-level, child or dialog window; anything else is a fatal message. */
ZEB_API void zebk_win_set_event_mask(WINDOW win, long mask);
/* The window's event mask, with the checks of zebk_win_set_event_mask; 0 after a fatal
   message. */
ZEB_API long zebk_win_get_event_mask(WINDOW win);
/* Sends every mouse event to the top-level or child window, with positions in its client
   area, and an E_MOUSE_MOVE every 50 ms while the pointer rests, until the trap is released
   or moved to another window. A bad window is a fatal message; a window that is not shown is
   an error and a grab the server refuses a warning, and then nothing is trapped. */
ZEB_API void zebk_win_trap_pointer(WINDOW win);
/* Ends the pointer trap; nothing when no window traps the pointer. */
ZEB_API void zebk_win_release_pointer(void);
/* Moves the keyboard focus to the window or control and activates its top-level window or
   dialog. Nothing happens when the object or one of its ancestors up to that window is hidden
   or disabled, or is not valid. */
ZEB_API void zebk_scr_set_focus_vobj(WINDOW win);

/* Utilities */

/* The window's rectangle with its frame, in its parent's coordinates (top-level windows and
   dialogs: the window manager's frame on the screen; the task window: the screen). */
ZEB_API void zebk_vobj_get_outer_rect(WINDOW win, RECT* rect);
/* Shows or hides the window. */
ZEB_API void zebk_vobj_set_visible(WINDOW win, BOOLEAN visible);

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
/* Moves and sizes the window so that its client area covers the rectangle (a control: its
   widget). The task window does not move. */
ZEB_API void zebk_vobj_move(WINDOW win, const RECT* rect);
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
/* A copy of the window's control colours with the ending pair, owned by the caller (free
   with zebv_mem_free); NULL when there are none or memory fails. */
ZEB_API COLOR_PAIR* zebk_win_get_ctl_colors(WINDOW win);
/* A new list, owned by the caller, of the window's controls and child windows (controls
   first, each group oldest first), with each object as data and, when asked for, its title
   (controls always). The second argument is not used. NULL when memory fails. */
ZEB_API SLIST zebk_win_list_wins(WINDOW win, long unused, BOOLEAN titles);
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

/* Caret
 *
 * A rectangle drawn in XOR over the client area of a top-level or child window, where text
 * will go. It starts hidden; drawing hides it for as long as it draws. A window that is not
 * live is a fatal internal assertion. */

/* Puts the caret's bottom-left corner at the point; a caret of height 0 or less spans the
   ascent above and the descent below it of the window's drawing font. Takes the window's
   XOR colour (attribute 13009) anew. */
ZEB_API void zebk_win_set_caret_pos(WINDOW win, POINT point);
/* Sets the size used from the next zebk_win_set_caret_pos on; 0 or less: one pixel wide, or
   as high as the font. */
ZEB_API void zebk_win_set_caret_size(WINDOW win, int width, int height);
/* Shows or hides the caret for the application; it is on screen only when nothing else
   hides it. */
ZEB_API void zebk_win_set_caret_visible(WINDOW win, BOOLEAN visible);

/* Escapes: services of the window system that the portable interface does not offer */

#define ESC_CTL_SET_BACK_COLOR 2001 /* control, COLOR: the control's background */
#define ESC_LISTBUTTON_WIDGETS 2002 /* control, Widget* text field, list, arrow, client */
#define ESC_GROUPBOX_WIDGET 2003    /* control, Widget* title label (NULL: none), frame */
#define ESC_GROUPBOX_LOWER 2004     /* control: the frame goes to the bottom of the stack */
#define ESC_FOCUS_WIDGET 2005       /* WINDOW* focus window, Widget* its widget */
#define ESC_PICT_TO_XIMAGE 2006     /* PICTURE, XImage** out */
#define ESC_XIMAGE_TO_PICT 2007     /* XImage*, PICTURE* out */
#define ESC_PRINT_ATTRS 8001        /* print record, long* height, width, dpi, dpi */

/* Runs the escape of the code with its arguments, each a pointer-sized value in the order
   the code lists; out pointers that are NULL are skipped. FALSE for a control of the wrong
   type or an invalid one, without a message. An unknown code is the error 0x0122000A
   ("Invalid Escape Code") and FALSE. A picture made here belongs to the caller, as does an
   X image, which is freed with XDestroyImage. */
ZEB_API BOOLEAN zebk_app_escape(int code, ...);

ZEB_END_DECLS

#endif
