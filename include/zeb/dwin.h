/* Drawing on windows. */
#ifndef ZEB_DWIN_H
#define ZEB_DWIN_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Has the rectangle (NULL: the client area) of a top-level, child or pixmap window repainted
   through E_UPDATE. */
ZEB_API void zebk_dwin_invalidate_rect(WINDOW win, const RECT* rect);

ZEB_END_DECLS

#endif
