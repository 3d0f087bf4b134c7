/* Native window operations: titles, destruction, palettes and the focus. */
#ifndef ZEB_WIN_H
#define ZEB_WIN_H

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

ZEB_END_DECLS

#endif
