/* The HTML view and the web browser. */
#ifndef ZEB_HTML_H
#define ZEB_HTML_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Starts a web browser on the address in a child process without waiting for it; FALSE when
   the child cannot be created. */
ZEB_API BOOLEAN zebk_scr_launch_browser(const char* address);

ZEB_END_DECLS

#endif
