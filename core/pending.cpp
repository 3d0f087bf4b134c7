// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zeb/attr.h"
#include "zeb/errmsg.h"
#include "zeb/memory.h"
#include "zeb/slist.h"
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

bool pending_match(const char* text, const char* pattern, bool case_sensitive)
{
    for (;; ++text, ++pattern) {
        if (*pattern == '\0')
            return *text == '\0';
        if (*pattern == '*') {
            for (const char* rest = text;; ++rest) {
                if (pending_match(rest, pattern + 1, case_sensitive))
                    return true;
                if (*rest == '\0')
                    return false;
            }
        }
        if (*text == '\0')
            return false;
        if (*pattern == '?')
            continue;
        if (*pattern == '\\' && *++pattern == '\0')
            return false;
        const auto t = static_cast<unsigned char>(*text);
        const auto p = static_cast<unsigned char>(*pattern);
        if (case_sensitive ? t != p : std::tolower(t) != std::tolower(p))
            return false;
    }
}

}  // namespace

struct SLIST_ELT {
    SLIST_ELT* next;
    long data;
    char* text() { return reinterpret_cast<char*>(this + 1); }
};

struct SLIST {
    unsigned char marker;
    SLIST_ELT* first;
};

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

ZEB_API int zebv_str_collate(const char* a, const char* b)
{
    return std::strcoll(a, b);
}

ZEB_API BOOLEAN zebv_str_match(const char* text, const char* pattern, BOOLEAN case_sensitive)
{
    if (text == nullptr || pattern == nullptr)
        return text == pattern;
    return pending_match(text, pattern, case_sensitive != 0);
}

ZEB_API char* zebv_str_find_token(const char* text, const char* delimiters, long* length)
{
    *length = 0;
    if (text == nullptr || delimiters == nullptr || *text == '\0')
        return nullptr;
    const char* start = text + std::strspn(text, delimiters);
    *length = static_cast<long>(std::strcspn(start, delimiters));
    return const_cast<char*>(start);
}

ZEB_API SLIST* zebv_slist_create(void)
{
    auto* list = static_cast<SLIST*>(zebv_mem_zalloc(sizeof(SLIST)));
    if (list != nullptr)
        list->marker = 0xFF;
    return list;
}

ZEB_API void zebv_slist_destroy(SLIST* list)
{
    if (list == nullptr)
        return;
    for (SLIST_ELT* e = list->first; e != nullptr;) {
        SLIST_ELT* next = e->next;
        zebv_mem_free(e);
        e = next;
    }
    zebv_mem_free(list);
}

ZEB_API long zebv_slist_count(const SLIST* list)
{
    long count = 0;
    for (const SLIST_ELT* e = list != nullptr ? list->first : nullptr; e != nullptr; e = e->next)
        ++count;
    return count;
}

ZEB_API BOOLEAN zebv_slist_add_at_pos(SLIST* list, long position, const char* source, long data)
{
    if (list == nullptr || source == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, 0x01250001, __FILE__, __LINE__);
        return FALSE;
    }
    const std::size_t length = std::strlen(source);
    auto* element = static_cast<SLIST_ELT*>(zebv_mem_alloc(sizeof(SLIST_ELT) + length + 1));
    if (element == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, 0x01510001, __FILE__, __LINE__);
        return FALSE;
    }
    element->data = data;
    std::memcpy(element->text(), source, length + 1);
    SLIST_ELT** link = &list->first;
    for (long i = 0; i < position && *link != nullptr; ++i)
        link = &(*link)->next;
    element->next = *link;
    *link = element;
    return TRUE;
}

ZEB_API SLIST_ELT* zebv_slist_get_first(const SLIST* list)
{
    return list != nullptr ? list->first : nullptr;
}

ZEB_API SLIST_ELT* zebv_slist_get_next(const SLIST* list, const SLIST_ELT* element)
{
    return list != nullptr && element != nullptr ? element->next : nullptr;
}

ZEB_API const char* zebv_slist_get(const SLIST*, const SLIST_ELT* element, long* data)
{
    if (element == nullptr)
        return nullptr;
    if (data != nullptr)
        *data = element->data;
    return const_cast<SLIST_ELT*>(element)->text();
}

}  // extern "C"
