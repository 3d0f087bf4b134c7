/* Native control operations. */
#ifndef ZEB_CTL_H
#define ZEB_CTL_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The state of a check box or radio button. */
ZEB_API BOOLEAN zebk_ctl_is_checked(WINDOW ctl);

ZEB_END_DECLS

#endif
