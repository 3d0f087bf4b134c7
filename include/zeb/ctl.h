/* Control operations. */
#ifndef ZEB_CTL_H
#define ZEB_CTL_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Selects the characters from start to end of an edit field or combo box and gives it the
   keyboard focus. */
ZEB_API void zebk_ctl_set_text_sel(WINDOW ctl, long start, long end);

/* 0 when the creation flags suit the control type, else 0x01520004 ("Failed to create
   control"). Nothing is dispatched. */
ZEB_API MSG_ID zebv_ctl_check_flags(int type, long flags);

ZEB_END_DECLS

#endif
