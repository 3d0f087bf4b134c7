/* Palettes. */
#ifndef ZEB_PALETTE_H
#define ZEB_PALETTE_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The default palette, created on first use and owned by the toolkit; NULL when it cannot be
   created (reported). */
ZEB_API PALETTE zebv_palet_default(void);

ZEB_END_DECLS

#endif
