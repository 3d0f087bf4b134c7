/* Application state of the portable layer. */
#ifndef ZEB_APP_H
#define ZEB_APP_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* TRUE counts one more E_UPDATE being dispatched, FALSE one less. */
ZEB_API void zebv_app_set_update(BOOLEAN flag);
/* TRUE while an update is being dispatched and attribute 704 is 0: the error system then holds
   messages back until the next other event. */
ZEB_API BOOLEAN zebv_app_proc_update(void);
/* Destroys the task window, which ends the application. */
ZEB_API void zebv_app_destroy(void);

ZEB_END_DECLS

#endif
