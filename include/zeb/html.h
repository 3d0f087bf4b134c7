/* The HTML view and the web browser. */
#ifndef ZEB_HTML_H
#define ZEB_HTML_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Starts a web browser on the address in a child process without waiting for it; FALSE when
   the child cannot be created. */
ZEB_API BOOLEAN zebk_scr_launch_browser(const char* address);

/* Called with the address of an anchor the user follows, a copy in toolkit memory that the
   function may replace by another one allocated with zebv_mem_alloc. Nonzero lets the view
   go to the address. */
typedef BOOLEAN (*HTML_URL_INTERCEPT)(WINDOW view, char** address);

/* The HTML view control. Addresses beginning with "file://" are shown in the view, others
   are given to the web browser. */

/* Goes to the address; TRUE when it was shown or handed on. */
ZEB_API BOOLEAN zebk_html_set_url(WINDOW view, const char* address);
/* Copies at most size - 1 bytes of the current address into the buffer, terminated. */
ZEB_API void zebk_html_get_url(WINDOW view, char* buffer, long size);
/* The function that sees each followed anchor first; NULL for none or a NULL view. */
ZEB_API HTML_URL_INTERCEPT zebk_html_get_url_intercept(WINDOW view);
ZEB_API void zebk_html_set_url_intercept(WINDOW view, HTML_URL_INTERCEPT function);
/* Not provided by the view: each shows a note saying so. */
ZEB_API void zebk_html_refresh(WINDOW view);
ZEB_API void zebk_html_back(WINDOW view);
ZEB_API void zebk_html_forward(WINDOW view);
ZEB_API void zebk_html_home(WINDOW view);
ZEB_API void zebk_html_search(WINDOW view);
ZEB_API void zebk_html_stop(WINDOW view);

/* The same, for the portable layer. */
ZEB_API BOOLEAN zebv_html_set_url(WINDOW view, const char* address);
ZEB_API void zebv_html_get_url(WINDOW view, char* buffer, long size);
ZEB_API HTML_URL_INTERCEPT zebv_html_get_url_intercept(WINDOW view);
ZEB_API void zebv_html_set_url_intercept(WINDOW view, HTML_URL_INTERCEPT function);
ZEB_API void zebv_html_refresh(WINDOW view);
ZEB_API void zebv_html_back(WINDOW view);
ZEB_API void zebv_html_forward(WINDOW view);
ZEB_API void zebv_html_home(WINDOW view);
ZEB_API void zebv_html_search(WINDOW view);
ZEB_API void zebv_html_stop(WINDOW view);

ZEB_END_DECLS

#endif
