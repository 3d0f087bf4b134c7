/* Native window operations: titles, destruction, palettes and the focus. */
#ifndef ZEB_WIN_H
#define ZEB_WIN_H

#include "zeb/event.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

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

/* Delivers the event to the window: the hook of attribute 710, then the extension objects,
   then the window's handler. Refused with -1 until start-up has finished. The handler's
   result, or -1. A window that is not valid, or not a task, top-level, child or dialog
   window, is a fatal message (-1). */
ZEB_API long zebk_win_dispatch_event(WINDOW win, EVENT* event);
/* The help topic given to standard dialogs that name none (0: none); the setter returns the
   previous one. */
ZEB_API long zebv_win_get_dm_help_topic(void);
ZEB_API long zebv_win_set_dm_help_topic(long topic);

/* Input */

/* Sends every mouse event to the top-level or child window, in its coordinates, until the
   trap is released or moved; a hidden window is an error and gets no trap. */
ZEB_API void zebk_win_trap_pointer(WINDOW win);
/* Releases the pointer trap, if any. */
ZEB_API void zebk_win_release_pointer(void);

/* Utilities */

/* The window's rectangle with its frame, in its parent's coordinates (top-level windows and
   dialogs: the window manager's frame on the screen; the task window: the screen). */
ZEB_API void zebk_vobj_get_outer_rect(WINDOW win, RECT* rect);
/* Shows or hides the window. */
ZEB_API void zebk_vobj_set_visible(WINDOW win, BOOLEAN visible);

ZEB_END_DECLS

#endif
