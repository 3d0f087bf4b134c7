// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "zeb/attr.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/str.h"

namespace {

struct PendingHandler {
    ZEB_ERR_HANDLER handler;
    void* data;
};

PendingHandler pending_handlers[16];
int pending_handler_count = 0;
MSG_ID pending_last_id = 0;

struct PendingAttr {
    long id;
    long value;
};
PendingAttr pending_attrs[64];
int pending_attr_count = 0;

// The bytes of the character at text, by the C library; an undecodable byte stands alone.
long pending_char_bytes(const char* text, long room)
{
    const int bytes = std::mblen(text, static_cast<std::size_t>(room < 16 ? room : 16));
    return bytes > 0 ? bytes : 1;
}

}  // namespace

extern "C" {

ZEB_API void zebv_errfrm_init(errfrm* frame, void* object, unsigned short kind)
{
    frame->object = object;
    frame->kind = kind;
}

ZEB_API void zebv_errfrm_destroy(errfrm*) {}

ZEB_API void zebv_errmsg_push_handler(ZEB_ERR_HANDLER handler, void* data)
{
    if (handler != nullptr && pending_handler_count < 16)
        pending_handlers[pending_handler_count++] = {handler, data};
}

ZEB_API void zebv_errmsg_pop_handler(ZEB_ERR_HANDLER handler)
{
    for (int i = pending_handler_count - 1; i >= 0; --i) {
        if (pending_handlers[i].handler == handler) {
            pending_handler_count = i;
            return;
        }
    }
}

ZEB_API void zebv_errmsg_dispatch_s(void* object, int severity, MSG_ID id, const char* file,
                                    unsigned short line, const void* extra)
{
    pending_last_id = id;
    if (severity == 0 || ((id >> 16) & 0xFF) == 0x40)
        return;
    ZEB_ERRMSG message{};
    message.self = &message;
    message.object = object;
    message.severity = severity;
    message.id = id;
    message.file = file;
    message.line = line;
    message.extra = extra;
    for (int i = pending_handler_count - 1; i >= 0; --i) {
        if (pending_handlers[i].handler(&message, pending_handlers[i].data) != 0)
            return;
    }
    std::fprintf(stderr, "zeb: message 0x%08lx severity %d at %s:%u\n",
                 static_cast<unsigned long>(id), severity, file != nullptr ? file : "?", line);
    if (severity >= SEV_FATAL)
        std::exit(1);
}

ZEB_API void zebv_errmsg_dispatch(void* object, int severity, MSG_ID id, const char* file,
                                  unsigned short line)
{
    zebv_errmsg_dispatch_s(object, severity, id, file, line, nullptr);
}

ZEB_API MSG_ID zebv_errmsg_get_last_msg(void)
{
    return pending_last_id;
}

ZEB_API MSG_ID zebv_errmsg_get_msg_id(const ZEB_ERRMSG* message)
{
    return message != nullptr && message->self == message ? message->id : 0;
}

ZEB_API int zebv_errmsg_get_sev_id(const ZEB_ERRMSG* message)
{
    return message != nullptr && message->self == message ? message->severity : SEV_FATAL;
}

ZEB_API long zebk_vobj_get_attr(WINDOW, long id)
{
    for (int i = 0; i < pending_attr_count; ++i) {
        if (pending_attrs[i].id == id)
            return pending_attrs[i].value;
    }
    return 0;
}

ZEB_API long zebk_vobj_set_attr(WINDOW, long id, long value)
{
    for (int i = 0; i < pending_attr_count; ++i) {
        if (pending_attrs[i].id == id) {
            pending_attrs[i].value = value;
            return 0;
        }
    }
    if (pending_attr_count < 64)
        pending_attrs[pending_attr_count++] = {id, value};
    return 0;
}

ZEB_API long zebv_str_get_n_char_count(const char* text, long size, long* bytes)
{
    long count = 0;
    long used = 0;
    while (text != nullptr && used < size && text[used] != '\0') {
        const long next = pending_char_bytes(text + used, size - used);
        if (used + next > size)
            break;
        used += next;
        ++count;
    }
    if (bytes != nullptr)
        *bytes = used;
    return count;
}

ZEB_API long zebv_str_get_char_count(const char* text)
{
    long bytes = 0;
    return text != nullptr ? zebv_str_get_n_char_count(text, 0x7FFFFFFF, &bytes) : 0;
}

ZEB_API long zebv_str_get_n_char_size(const char* text, long n)
{
    long used = 0;
    for (long i = 0; text != nullptr && i < n && text[used] != '\0'; ++i)
        used += pending_char_bytes(text + used, 16);
    return used;
}

ZEB_API int linux_mbtowc_patch(wchar_t* out, const char* text, size_t n)
{
    if (text != nullptr && text[0] == '\0') {
        if (out != nullptr)
            *out = 0;
        return 1;
    }
    return std::mbtowc(out, text, n);
}

ZEB_API void zebv_debug_printf_va(const char*, ...) {}

}  // extern "C"
