/* Application state and the main loop. */
#ifndef ZEB_APP_H
#define ZEB_APP_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Whether an E_UPDATE dispatch is running. */
ZEB_API BOOLEAN zebv_app_is_update_in_progress(void);
/* Whether messages are held: an E_UPDATE dispatch is running and attribute 704 is 0. */
ZEB_API BOOLEAN zebv_app_proc_update(void);
/* Whether the window is a top window: the task or the screen window, or a document, plain,
   double-bordered or modal document window whose parent is one of them. */
ZEB_API BOOLEAN zebv_vobj_is_topwin(WINDOW win);

/* Main loop */

/* Dispatches events until none is pending. */
ZEB_API void zebk_app_process_pending_events(void);

ZEB_END_DECLS

#endif
