/* Questions and settings that apply to any view object: windows, dialogs and controls. */
#ifndef ZEB_VOBJ_H
#define ZEB_VOBJ_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Formats an item of an edit field or combo box. It may move the two selection positions, and
   answers a replacement text, NULL or -1. */
typedef long (*VOBJ_FORMAT_HANDLER)(WINDOW win, void* data, long* first, long* second,
                                    long format_data);

/* Kind tests; TRUE or FALSE. Any pointer may be asked. */
ZEB_API BOOLEAN zebk_vobj_is_drawable(WINDOW win);
/* A list box, drop-down list or combo box. */
ZEB_API BOOLEAN zebk_vobj_is_list(WINDOW win);
/* Whether the object can take the keyboard focus, by its type. */
ZEB_API BOOLEAN zebk_vobj_is_focusable(WINDOW win);

/* Keeps the palette in a top-level, child or pixmap window; other windows ignore it. */
ZEB_API void zebk_vobj_set_palet(WINDOW win, PALETTE palette);
/* Stores in out the palette the window draws with: its own, that of the nearest window above
   it that has one, or the screen's default palette. Always TRUE. */
ZEB_API BOOLEAN zebk_vobj_get_palet(WINDOW win, PALETTE* out);

/* Hooks or unhooks the format callback of an edit field or combo box before the caller
   stores the handler; other controls ignore it. */
ZEB_API void zebk_vobj_set_formatter(WINDOW ctl, VOBJ_FORMAT_HANDLER handler);

/* Puts a visible window, dialog or control above its siblings. An invalid or hidden object is
   fatal. */
ZEB_API void zebk_vobj_raise(WINDOW win);
/* Converts count points from the client coordinates of one window to those of another (the
   task and screen windows: the screen). Print windows, a negative count and a NULL array are
   fatal. */
ZEB_API void zebk_vobj_translate_points(WINDOW from, WINDOW to, POINT* points, int count);
/* The creation flags that describe the object as it is now (WIN_FLAG_, DLG_FLAG_ or
   CTL_FLAG_); 0 for other kinds. */
ZEB_API long zebk_vobj_get_flags(WINDOW win);
/* The type that the object's rules go by: its W_ or WC_ type, WC_TEXTEDIT for a text edit
   whatever its record says. W_NONE for a pointer that is not a live view object. */
ZEB_API int zebv_vobj_get_type(WINDOW win);

ZEB_END_DECLS

#endif
