/* Text edits: multi-line edit objects in windows. */
#ifndef ZEB_TX_H
#define ZEB_TX_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The text edit with the control id in the window, or NULL. */
ZEB_API TXEDIT zebv_tx_get_tx(WINDOW win, long control_id);

ZEB_END_DECLS

#endif
