// The object registry: a list of window records through their registry link, newest first,
// and a hash table over their addresses that answers the validity test without reading them.
#include "zeb/registry.h"

#include <cstdint>

#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "core/window/record.h"
#include "zeb/hash.h"
#include "zeb/memory.h"

namespace {

using zeb::handle;
using zeb::record;
using zeb::WindowRecord;

constexpr long kBucketCount = 353;

struct Registry {
    WindowRecord* head;
    hash_table* table;
    long unhashed;           // listed objects whose hash insert failed
    unsigned long removals;  // tells iterations that the list lost an object
};

long any_hash(const void* item)
{
    const auto p = reinterpret_cast<std::uintptr_t>(item);
    return static_cast<long>(p ^ (p >> 5));
}

int any_cmp(const void* a, const void* b)
{
    return a == b ? 0 : 1;
}

void init_registry(Registry& registry)
{
    registry = Registry{};
    registry.table = zebv_hash_create(kBucketCount, any_hash, any_cmp);
}

// What is still registered at teardown is not destroyed; only its memory goes back.
void term_registry(Registry& registry)
{
    WindowRecord* w = registry.head;
    while (w != nullptr) {
        WindowRecord* next = w->registry_link;
        zeb::live::remove(w);
        zebv_mem_free(w);
        w = next;
    }
    zebv_hash_destroy(registry.table);
    registry = Registry{};
}

constinit zeb::ModuleContext<Registry, init_registry, term_registry> static_info;

// The table is made again when memory failed at binding.
hash_table* table(Registry& registry)
{
    if (registry.table == nullptr)
        registry.table = zebv_hash_create(kBucketCount, any_hash, any_cmp);
    return registry.table;
}

bool hashed(Registry& registry, const void* p)
{
    return registry.table != nullptr && zebv_hash_fetch(registry.table, p) != nullptr;
}

bool listed(const Registry& registry, const void* p)
{
    for (const WindowRecord* w = registry.head; w != nullptr; w = w->registry_link) {
        if (w == p)
            return true;
    }
    return false;
}

// Where an iteration goes on when the object it was to visit next has left the list: after
// the object it visited last, if that is still listed.
WINDOW resume_after(const Registry& registry, WINDOW current)
{
    if (current == nullptr)
        return handle(registry.head);
    return listed(registry, current) ? handle(record(current)->registry_link) : nullptr;
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebv_any_list_add(WINDOW object)
{
    if (object == nullptr)
        return FALSE;
    Registry& registry = static_info.get();
    if (hashed(registry, object))
        return TRUE;
    // An object whose insert failed before is listed already; linking it twice would close
    // the list into a ring.
    const bool relisted = registry.unhashed > 0 && listed(registry, object);
    WindowRecord* w = record(object);
    if (!relisted) {
        w->registry_link = registry.head;
        registry.head = w;
    }
    hash_table* t = table(registry);
    if (t != nullptr && zebv_hash_insert(t, w) != FALSE) {
        if (relisted)
            --registry.unhashed;
        return TRUE;
    }
    if (!relisted)
        ++registry.unhashed;
    return FALSE;
}

ZEB_API BOOLEAN zebv_any_list_remove(WINDOW object)
{
    if (object == nullptr)
        return FALSE;
    Registry& registry = static_info.get();
    WindowRecord* w = record(object);
    for (WindowRecord** link = &registry.head; *link != nullptr; link = &(*link)->registry_link) {
        if (*link != w)
            continue;
        *link = w->registry_link;
        w->registry_link = nullptr;
        ++registry.removals;
        if (registry.table == nullptr || zebv_hash_delete(registry.table, w) == nullptr)
            --registry.unhashed;
        return TRUE;
    }
    return FALSE;
}

ZEB_API BOOLEAN zebv_vobj_is_valid(const void* pointer)
{
    if (pointer == nullptr)
        return FALSE;
    return hashed(static_info.get(), pointer) ? TRUE : FALSE;
}

ZEB_API void zebv_any_list_start(ANY_ITERATOR* iterator)
{
    if (iterator == nullptr)
        return;
    const Registry& registry = static_info.get();
    iterator->current = nullptr;
    iterator->next = handle(registry.head);
    iterator->generation = registry.removals;
}

ZEB_API WINDOW zebv_any_list_next(ANY_ITERATOR* iterator, ANY_PREDICATE predicate, long data)
{
    if (iterator == nullptr)
        return nullptr;
    const Registry& registry = static_info.get();
    while (iterator->next != nullptr) {
        // Objects left the list since the links were read: read only what is still listed.
        if (iterator->generation != registry.removals) {
            if (!listed(registry, iterator->next))
                iterator->next = resume_after(registry, iterator->current);
            iterator->generation = registry.removals;
            if (iterator->next == nullptr)
                break;
        }
        WINDOW object = iterator->next;
        iterator->current = object;
        iterator->next = handle(record(object)->registry_link);
        if (predicate == nullptr || predicate(object, data) != FALSE)
            return object;
    }
    iterator->current = nullptr;
    return nullptr;
}

ZEB_API void zebv_any_list_enum(ANY_FUNCTION function, long a, long b)
{
    if (function == nullptr)
        return;
    ANY_ITERATOR iterator;
    zebv_any_list_start(&iterator);
    while (WINDOW object = zebv_any_list_next(&iterator, nullptr, 0))
        function(object, a, b);
}

ZEB_API BOOLEAN zebv_any_pred_equal_win(WINDOW object, long window)
{
    return object != nullptr && object == reinterpret_cast<WINDOW>(window) ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebv_any_pred_in_class(WINDOW object, long mask)
{
    return object != nullptr && (record(object)->head.kind & mask) != 0 ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebv_any_pred_is_child_of(WINDOW object, long window)
{
    return object != nullptr && record(object)->head.parent == reinterpret_cast<WINDOW>(window)
               ? TRUE
               : FALSE;
}

}  // extern "C"
