// The HTML view as the portable layer reaches it.
#include "zeb/html.h"

extern "C" {

ZEB_API BOOLEAN zebv_html_set_url(WINDOW view, const char* address)
{
    return zebk_html_set_url(view, address);
}

ZEB_API void zebv_html_get_url(WINDOW view, char* buffer, long size)
{
    zebk_html_get_url(view, buffer, size);
}

ZEB_API HTML_URL_INTERCEPT zebv_html_get_url_intercept(WINDOW view)
{
    return zebk_html_get_url_intercept(view);
}

ZEB_API void zebv_html_set_url_intercept(WINDOW view, HTML_URL_INTERCEPT function)
{
    zebk_html_set_url_intercept(view, function);
}

ZEB_API void zebv_html_refresh(WINDOW view)
{
    zebk_html_refresh(view);
}

ZEB_API void zebv_html_back(WINDOW view)
{
    zebk_html_back(view);
}

ZEB_API void zebv_html_forward(WINDOW view)
{
    zebk_html_forward(view);
}

ZEB_API void zebv_html_home(WINDOW view)
{
    zebk_html_home(view);
}

ZEB_API void zebv_html_search(WINDOW view)
{
    zebk_html_search(view);
}

ZEB_API void zebv_html_stop(WINDOW view)
{
    zebk_html_stop(view);
}

}  // extern "C"
