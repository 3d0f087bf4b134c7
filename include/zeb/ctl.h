/* Control operations. */
#ifndef ZEB_CTL_H
#define ZEB_CTL_H

#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* Selects the characters from start to end of an edit field or combo box and gives it the
   keyboard focus. */
ZEB_API void zebk_ctl_set_text_sel(WINDOW ctl, long start, long end);

/* Creation */

/* Creates the control of a definition entry in a top-level, child or dialog window, with the
   entry's flags (CTL_FLAG_), colours and font and the application data. Returns the new
   control, or NULL when none with the entry's id exists afterwards. A parent of another
   kind or an unknown type is fatal. */
ZEB_API WINDOW zebk_ctl_create_def(win_def* def, WINDOW parent, void* app_data);
/* Creates a control of the type (not WC_ICON: icons need a definition) in a top-level or
   child window, placed by rect in pixels, without colours or font. A NULL rect, an icon or a
   parent of another kind is fatal. */
ZEB_API WINDOW zebk_ctl_create(int type, const RECT* rect, const char* title, WINDOW parent,
                               long flags, void* app_data, int id);
/* The newest control of a top-level, child or dialog window with the id, or NULL. */
ZEB_API WINDOW zebk_win_get_ctl(WINDOW win, int id);
/* Clicks a push button as the mouse would: it shows pressed, its E_CONTROL is queued. Other
   controls are left alone. */
ZEB_API void zebk_ctl_activate(WINDOW ctl);
/* Makes a push button the default button of its own container; other controls are left
   alone. */
ZEB_API void zebk_ctl_set_default_border(WINDOW ctl);
/* At start-up: loads the fill character of password edits (string 31408, "*" without it). */
ZEB_API void zebk_init_password(void);
/* 0 when the creation flags suit the control type, else 0x01520004 ("Failed to create
   control"). Nothing is dispatched. */
ZEB_API MSG_ID zebv_ctl_check_flags(int type, long flags);

/* The state of a check box or radio button. */
ZEB_API BOOLEAN zebk_ctl_is_checked(WINDOW ctl);
/* Gives the control the font (NULL: the default one) and lays it out for it. */
ZEB_API void zebk_ctl_set_font(WINDOW ctl, FONT font);
/* The same, for the portable layer. */
ZEB_API void zebv_ctl_set_font(WINDOW ctl, FONT font);

/* List boxes, drop-down lists and combo boxes */

/* The number of items. */
ZEB_API int zebk_list_count_all(WINDOW ctl);
/* Selects or deselects the item at the zero-based index (-1: all items). */
ZEB_API BOOLEAN zebk_list_set_sel(WINDOW ctl, int index, BOOLEAN select);
/* Inserts a text, or each text of an SLIST, at the zero-based index (-1 appends). */
ZEB_API BOOLEAN zebk_list_add(WINDOW ctl, int index, const char* text_or_list);
/* Inserts a text, or each text of an SLIST in order, at the index (-1 appends), each as the
   control's format handler rewrites it: a handler's -1 leaves the text out, and so does its
   NULL for an element of a list. An empty drop-down list that gains items selects its first.
   FALSE when an element of the list has no text. */
ZEB_API BOOLEAN zebv_list_add(WINDOW ctl, int index, const char* text_or_list);
/* Removes every item. A combo box keeps the text of its field. */
ZEB_API void zebk_list_clear(WINDOW ctl);

/* Fonts and colours */

/* Gives the control the font (mapped for it), or without one its parent's control font or
   the default control font; the control keeps its size. An invalid control is fatal. */
ZEB_API void zebk_ctl_set_font(WINDOW ctl, FONT font);

ZEB_END_DECLS

#endif
