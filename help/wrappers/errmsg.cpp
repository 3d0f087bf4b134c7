// The error system under the names of the outside interface library, unchanged.
#include "zeb/help.h"

extern "C" {

// Forwards each call of the outside library's error interface to the toolkit function of the
// matching name, with the same arguments and the same result. Nothing is checked, stored or
// adjusted on the way, and no ApiMark is made, so a caller gets exactly what the toolkit answers.
ZEB_API void zeb_errmsg_dispatch(void* object, int severity, MSG_ID id, const char* file,
                                 unsigned short line)
{
    zebv_errmsg_dispatch(object, severity, id, file, line);
}

// The line is an unsigned short in the signature, so a larger number is reduced modulo 65536
// before it gets here: 70000 arrives as 4464.
ZEB_API void zeb_errmsg_dispatch_s(void* object, int severity, MSG_ID id, const char* file,
                                   unsigned short line, const void* extra)
{
    zebv_errmsg_dispatch_s(object, severity, id, file, line, extra);
}

// No list of handlers is kept here. Push and pop both act on the toolkit's own, so handlers pushed
// under either set of names share it.
ZEB_API void zeb_errmsg_push_handler(ZEB_ERR_HANDLER handler, void* data)
{
    zebv_errmsg_push_handler(handler, data);
}

ZEB_API void zeb_errmsg_pop_handler(ZEB_ERR_HANDLER handler)
{
    zebv_errmsg_pop_handler(handler);
}

ZEB_API int zeb_errmsg_get_sev_id(const ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_sev_id(message);
}

ZEB_API const char* zeb_errmsg_get_sev_text(ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_sev_text(message);
}

ZEB_API MSG_ID zeb_errmsg_get_msg_id(const ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_msg_id(message);
}

ZEB_API const char* zeb_errmsg_get_msg_text(ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_msg_text(message);
}

ZEB_API const char* zeb_errmsg_get_cat_text(ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_cat_text(message);
}

ZEB_API unsigned short zeb_errmsg_get_code_line(const ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_code_line(message);
}

ZEB_API const char* zeb_errmsg_get_code_file(ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_code_file(message);
}

ZEB_API const char* zeb_errmsg_get_api_name(ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_api_name(message);
}

ZEB_API void* zeb_errmsg_get_tgt_object(const ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_tgt_object(message);
}

ZEB_API void* zeb_errmsg_get_req_object(const ZEB_ERRMSG* message)
{
    return zebv_errmsg_get_req_object(message);
}

ZEB_API char* zeb_errmsg_get_text(ZEB_ERRMSG* message, MSG_ID id, char* buffer, long length)
{
    return zebv_errmsg_get_text(message, id, buffer, length);
}

}  // extern "C"
