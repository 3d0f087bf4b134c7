/* Palettes. */
#ifndef ZEB_PALETTE_H
#define ZEB_PALETTE_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The default palette, created on first use and owned by the toolkit; NULL when it cannot be
   created (reported). */
ZEB_API PALETTE zebv_palet_default(void);
/* Destroys a palette once nothing refers to it any more; a permanent palette stays. */
ZEB_API void zebv_palet_destroy(PALETTE palette);

/* TRUE adds a reference of a window to the palette; FALSE removes one and frees a palette
   destroyed meanwhile when none remains. */
ZEB_API void zebv_palet_set_referenced(PALETTE palette, BOOLEAN referenced);

ZEB_END_DECLS

#endif
