/* Colour sets. */
#ifndef ZEB_COLOR_H
#define ZEB_COLOR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Adds, replaces or (remove nonzero) takes out the listed components the set allows; NULL
   pairs empties the set. The mask of the components that changed. */
ZEB_API long zebv_color_modify_set(COLOR_SET* set, const COLOR_PAIR* pairs, BOOLEAN remove);

ZEB_END_DECLS

#endif
