/* Native window operations: titles, destruction, palettes and the focus. */
#ifndef ZEB_WIN_H
#define ZEB_WIN_H

#include "zeb/types.h"
#include "zeb/windef.h"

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

ZEB_END_DECLS

#endif
