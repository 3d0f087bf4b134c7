/* Native window operations: titles, destruction, palettes, event dispatch, mouse and keyboard
   input and the focus. */
#ifndef ZEB_WIN_H
#define ZEB_WIN_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

struct EVENT;

/* Sets the window's title (a control's label or text). The text stays the caller's. */
ZEB_API void zebk_vobj_set_title(WINDOW win, const char* title);
/* Copies at most size minus 1 bytes of the title into the buffer; the buffer, or NULL when the
   window has no title. */
ZEB_API char* zebk_vobj_get_title(WINDOW win, char* buffer, long size);
/* Destroys a window of any kind but the screen window; the task window ends the process. */
ZEB_API void zebk_vobj_destroy(WINDOW win);
/* Stores the window's native palette, or NULL, in out; always TRUE. */
ZEB_API BOOLEAN zebk_vobj_get_palet(WINDOW win, PALETTE* out);
/* The window that has the keyboard focus, or NULL. */
ZEB_API WINDOW zebk_scr_get_focus_vobj(void);

/* Dispatch */

/* Gives the event to the window's extension objects and handler at once; the handler's
   result, or -1 when nothing took the event or start-up has not finished. A target that is not
   a task, top-level, child or dialog window is a fatal message. */
ZEB_API long zebk_win_dispatch_event(WINDOW win, struct EVENT* event);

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

ZEB_END_DECLS

#endif
