/* Text edits: multi-line edit objects in windows. */
#ifndef ZEB_TX_H
#define ZEB_TX_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The text edit with the control id in the window, or NULL. */
ZEB_API TXEDIT zebv_tx_get_tx(WINDOW win, long control_id);
/* The edit's attribute word, with 0x8000 added while its window is hidden and 0x4000 while
   it is disabled. */
ZEB_API long zebv_tx_get_attr(TXEDIT tx);

ZEB_END_DECLS

#endif
