// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/font.h"
#include "zeb/hash.h"
#include "zeb/html.h"
#include "zeb/memory.h"
#include "zeb/palette.h"
#include "zeb/slist.h"
#include "zeb/str.h"
#include "zeb/win.h"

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

struct PendingHashNode {
    void* item;
    PendingHashNode* next;
};

long pending_bucket(const HASH_TABLE* table, const void* item);

}  // namespace

struct HASH_TABLE {
    long bucket_count;
    HASH_FUNCTION hash;
    HASH_COMPARE compare;
    PendingHashNode** buckets;
};

struct zeb_slist_elt {
    zeb_slist_elt* next;
    long data;
    char text[1];
};

struct zeb_slist {
    unsigned char marker;
    zeb_slist_elt* first;
};

namespace {

long pending_bucket(const HASH_TABLE* table, const void* item)
{
    const long hash = table->hash(item);
    return hash < 0 ? -1 : hash % table->bucket_count;
}

zeb_slist_elt* pending_slist_element(const char* text, long data)
{
    const unsigned long length = std::strlen(text);
    auto* element = static_cast<zeb_slist_elt*>(zebv_mem_zalloc(sizeof(zeb_slist_elt) + length));
    if (element == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, 0x01510001, __FILE__, __LINE__);
        return nullptr;
    }
    element->data = data;
    std::memcpy(element->text, text, length + 1);
    return element;
}

int pending_compare_ignoring_case(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const int d = std::tolower(static_cast<unsigned char>(*a)) -
                      std::tolower(static_cast<unsigned char>(*b));
        if (d != 0 || *a == '\0')
            return d;
    }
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

ZEB_API HASH_TABLE* zebv_hash_create(long bucket_count, HASH_FUNCTION hash, HASH_COMPARE compare)
{
    if (bucket_count <= 0)
        return nullptr;
    auto* table = static_cast<HASH_TABLE*>(zebv_mem_zalloc(sizeof(HASH_TABLE)));
    if (table == nullptr)
        return nullptr;
    table->buckets = static_cast<PendingHashNode**>(
        zebv_mem_zalloc(static_cast<unsigned long>(bucket_count) * sizeof(PendingHashNode*)));
    if (table->buckets == nullptr) {
        zebv_mem_free(table);
        return nullptr;
    }
    table->bucket_count = bucket_count;
    table->hash = hash;
    table->compare = compare;
    return table;
}

ZEB_API BOOLEAN zebv_hash_insert(HASH_TABLE* table, void* item)
{
    const long bucket = table != nullptr ? pending_bucket(table, item) : -1;
    if (bucket < 0)
        return FALSE;
    auto* node = static_cast<PendingHashNode*>(zebv_mem_zalloc(sizeof(PendingHashNode)));
    if (node == nullptr)
        return FALSE;
    node->item = item;
    PendingHashNode** link = &table->buckets[bucket];
    while (*link != nullptr)
        link = &(*link)->next;
    *link = node;
    return TRUE;
}

ZEB_API void* zebv_hash_fetch(HASH_TABLE* table, const void* key)
{
    const long bucket = table != nullptr ? pending_bucket(table, key) : -1;
    if (bucket < 0)
        return nullptr;
    for (PendingHashNode* node = table->buckets[bucket]; node != nullptr; node = node->next) {
        if (table->compare(key, node->item) == 0)
            return node->item;
    }
    return nullptr;
}

ZEB_API void* zebv_hash_delete(HASH_TABLE* table, const void* key)
{
    const long bucket = table != nullptr ? pending_bucket(table, key) : -1;
    if (bucket < 0)
        return nullptr;
    for (PendingHashNode** link = &table->buckets[bucket]; *link != nullptr;
         link = &(*link)->next) {
        PendingHashNode* node = *link;
        if (table->compare(key, node->item) == 0) {
            void* item = node->item;
            *link = node->next;
            zebv_mem_free(node);
            return item;
        }
    }
    return nullptr;
}

ZEB_API void zebv_hash_destroy(HASH_TABLE* table)
{
    if (table == nullptr)
        return;
    for (long i = 0; i < table->bucket_count; ++i) {
        PendingHashNode* node = table->buckets[i];
        while (node != nullptr) {
            PendingHashNode* next = node->next;
            zebv_mem_free(node);
            node = next;
        }
    }
    zebv_mem_free(table->buckets);
    zebv_mem_free(table);
}

ZEB_API SLIST zebv_slist_create(void)
{
    auto* list = static_cast<SLIST>(zebv_mem_zalloc(sizeof(zeb_slist)));
    if (list != nullptr)
        list->marker = 0xFF;
    return list;
}

ZEB_API void zebv_slist_destroy(SLIST list)
{
    if (list == nullptr)
        return;
    zeb_slist_elt* element = list->first;
    while (element != nullptr) {
        zeb_slist_elt* next = element->next;
        zebv_mem_free(element);
        element = next;
    }
    zebv_mem_free(list);
}

ZEB_API long zebv_slist_count(SLIST list)
{
    long count = 0;
    for (SLIST_ELT e = zebv_slist_get_first(list); e != nullptr; e = e->next)
        ++count;
    return count;
}

ZEB_API BOOLEAN zebv_slist_add_at_pos(SLIST list, long position, const char* text, long data)
{
    if (list == nullptr || text == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, 0x01250001, __FILE__, __LINE__);
        return FALSE;
    }
    zeb_slist_elt* element = pending_slist_element(text, data);
    if (element == nullptr)
        return FALSE;
    zeb_slist_elt** link = &list->first;
    for (long i = 0; i < position && *link != nullptr; ++i)
        link = &(*link)->next;
    element->next = *link;
    *link = element;
    return TRUE;
}

ZEB_API BOOLEAN zebv_slist_add_sorted(SLIST list, const char* text, long data, BOOLEAN unique,
                                      BOOLEAN case_sensitive)
{
    if (list == nullptr || text == nullptr || static_cast<unsigned char>(*text) == 0xFF) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, 0x01250001, __FILE__, __LINE__);
        return FALSE;
    }
    zeb_slist_elt* element = pending_slist_element(text, data);
    if (element == nullptr)
        return FALSE;
    zeb_slist_elt** link = &list->first;
    for (; *link != nullptr; link = &(*link)->next) {
        const int order = case_sensitive != FALSE
                              ? std::strcmp(text, (*link)->text)
                              : pending_compare_ignoring_case(text, (*link)->text);
        if (order == 0 && unique != FALSE) {
            zebv_mem_free(element);
            return TRUE;
        }
        if (order <= 0)
            break;
    }
    element->next = *link;
    *link = element;
    return TRUE;
}

ZEB_API SLIST_ELT zebv_slist_get_first(SLIST list)
{
    return list != nullptr ? list->first : nullptr;
}

ZEB_API SLIST_ELT zebv_slist_get_next(SLIST list, SLIST_ELT element)
{
    return list != nullptr && element != nullptr ? element->next : nullptr;
}

ZEB_API char* zebv_slist_get(SLIST, SLIST_ELT element, long* data)
{
    if (element == nullptr)
        return nullptr;
    if (data != nullptr)
        *data = element->data;
    return element->text;
}

ZEB_API long zebk_str_convert_to_lower(char* destination, const char* source, long count)
{
    if (destination == nullptr || source == nullptr)
        return 0;
    long converted = 0;
    for (; converted < count; ++converted) {
        if (source[converted] == '\0') {
            destination[converted] = '\0';
            break;
        }
        destination[converted] =
            static_cast<char>(std::tolower(static_cast<unsigned char>(source[converted])));
    }
    return converted;
}

ZEB_API long zebv_str_parse_long(const char* text, char** end, int base)
{
    return std::strtol(text, end, base);
}

ZEB_API int zebv_str_compare_n_char(const char* a, const char* b, long n)
{
    return std::strncmp(a, b, static_cast<std::size_t>(n));
}

ZEB_API char* zebv_str_getstr(long, char* buffer, long size, const char* default_text)
{
    static char own[100];
    if (buffer == nullptr) {
        buffer = own;
        size = sizeof own;
    }
    if (size > 0)
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", default_text);
    return buffer;
}

ZEB_API void zebv_debug_printf_va(const char* format, ...)
{
    std::FILE* file = std::fopen("debug", "r+");
    if (file == nullptr)
        return;
    std::fseek(file, 0, SEEK_END);
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputc('\n', file);
    std::fclose(file);
}

ZEB_API void zebk_vobj_set_title(WINDOW, const char*) {}

ZEB_API char* zebk_vobj_get_title(WINDOW, char* buffer, long size)
{
    if (buffer != nullptr && size > 0)
        buffer[0] = '\0';
    return nullptr;
}

ZEB_API void zebk_vobj_destroy(WINDOW) {}

ZEB_API BOOLEAN zebk_vobj_get_palet(WINDOW, PALETTE* out)
{
    if (out != nullptr)
        *out = nullptr;
    return TRUE;
}

ZEB_API WINDOW zebk_scr_get_focus_vobj(void)
{
    return nullptr;
}

ZEB_API void zebk_ctl_set_text_sel(WINDOW, long, long) {}

ZEB_API void zebv_font_clear_cache(void) {}

ZEB_API PALETTE zebv_palet_default(void)
{
    return nullptr;
}

ZEB_API BOOLEAN zebk_scr_launch_browser(const char*)
{
    return FALSE;
}

}  // extern "C"
