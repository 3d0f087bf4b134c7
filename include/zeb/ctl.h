/* Control operations. */
#ifndef ZEB_CTL_H
#define ZEB_CTL_H

#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* Selects the characters from start to end of an edit field or combo box and gives it the
   keyboard focus. */
ZEB_API void zebk_ctl_set_text_sel(WINDOW ctl, long start, long end);

/* Creates the control of a definition entry in a top-level, child or dialog window; NULL when
   it cannot be made. */
ZEB_API WINDOW zebk_ctl_create_def(win_def* def, WINDOW parent, void* app_data);
/* At start-up: loads the fill character of password edits. */
ZEB_API void zebk_init_password(void);
/* 0 when the creation flags suit the control type, else 0x01520004 ("Failed to create
   control"). Nothing is dispatched. */
ZEB_API MSG_ID zebv_ctl_check_flags(int type, long flags);

/* The state of a check box or radio button. */
ZEB_API BOOLEAN zebk_ctl_is_checked(WINDOW ctl);

/* The first control of the window, newest first, whose id is id; NULL when there is none.
   The window must be a valid top-level or child window or dialog. */
ZEB_API WINDOW zebk_win_get_ctl(WINDOW win, long id);
/* Presses a push button as a click does, its E_CONTROL queued for the parent; other
   controls are left alone. */
ZEB_API void zebk_ctl_activate(WINDOW ctl);
/* Makes the push button its container's default button; other controls are left alone. */
ZEB_API void zebk_ctl_set_default_border(WINDOW ctl);

ZEB_END_DECLS

#endif
