// The id map: names to small ids and back.
//
// Entries are carved from pools of 4096 bytes and never freed before the process ends, so the
// names they hold can be handed out as lasting strings. An id page of 256 slots is made when the
// first id of its range is bound.
#include "zeb/idmap.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "zeb/errtxt.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kIdMapFailure = 0x00510000;
constexpr MSG_ID kTargetInUse = 0x00630000;
constexpr MSG_ID kBadValue = 0x01250001;

constexpr long kDefinedTwice = 31407;
constexpr const char* kDefinedTwiceText = "Warning.  Defined string %s and id %d twice.\n";

constexpr int kBucketCount = 509;
constexpr int kPageCount = 256;
constexpr int kPageSlots = 256;
constexpr int kFirstPoolCapacity = 4;
constexpr int kPoolGrowth = 10;
constexpr unsigned long kPoolSize = 4096;
constexpr std::size_t kPoolEnd = 4095;  // no entry reaches past this many bytes of its pool
constexpr std::size_t kEntryAlignment = 8;
constexpr long kNameLimit = 32767;  // characters compared between two names

// An entry; its name and terminating zero follow it, so that it takes the name's length
// plus 17 bytes.
struct Entry {
    Entry* next;  // in the chain of its name's bucket
    std::uint16_t id;
};
static_assert(sizeof(Entry) == 16 && alignof(Entry) == kEntryAlignment);
constexpr std::size_t kEntryOverhead = sizeof(Entry) + 1;

char* name_of(Entry* entry)
{
    return reinterpret_cast<char*>(entry + 1);
}

// A name too long for a pool gets a block of its own: a link to the previous such block, so that
// the term finds them all, and the entry.
struct OwnBlock {
    OwnBlock* next;
};

struct IdMapInfo {
    Entry** buckets;  // kBucketCount chain heads
    int bucket_count;
    Entry** pages[kPageCount];  // by the high byte of the id; slots by the low byte
    int pool_capacity;
    char** pools;
    int current_pool;
    long used;  // bytes used in the current pool
    std::uint16_t next_id;
    OwnBlock* own_blocks;
};

// Reports a failure of the map, which is fatal, and gives back the caller's failure value: a
// handler may take the message, and the caller must leave either way.
template <typename T>
T fail(T result)
{
    ZEB_REPORT(nullptr, SEV_FATAL, kIdMapFailure);
    return result;
}

// Makes the bucket array, the pool table and the first pool where they are missing; false after
// the fatal message.
bool ready(IdMapInfo& map)
{
    if (map.buckets == nullptr) {
        map.buckets = static_cast<Entry**>(zebv_mem_zalloc(kBucketCount * sizeof(Entry*)));
        if (map.buckets == nullptr)
            return fail(false);
        map.bucket_count = kBucketCount;
    }
    if (map.pools == nullptr) {
        map.pools = static_cast<char**>(zebv_mem_zalloc(kFirstPoolCapacity * sizeof(char*)));
        if (map.pools == nullptr)
            return fail(false);
        map.pool_capacity = kFirstPoolCapacity;
        map.current_pool = 0;
        map.used = 0;
    }
    if (map.pools[map.current_pool] == nullptr) {
        map.pools[map.current_pool] = static_cast<char*>(zebv_mem_alloc(kPoolSize));
        if (map.pools[map.current_pool] == nullptr)
            return fail(false);
        map.used = 0;
    }
    return true;
}

// The tables and the first pool are made by the first call that needs them, so that a failure
// there is reported to that call and made good by the next.
void init_idms(IdMapInfo& map)
{
    map.next_id = 1;
}

void term_idms(IdMapInfo& map)
{
    zebv_mem_free(static_cast<void*>(map.buckets));
    for (Entry** page : map.pages)
        zebv_mem_free(static_cast<void*>(page));
    if (map.pools != nullptr) {
        for (int i = 0; i < map.pool_capacity; ++i)
            zebv_mem_free(map.pools[i]);
    }
    zebv_mem_free(static_cast<void*>(map.pools));
    for (OwnBlock* block = map.own_blocks; block != nullptr;) {
        OwnBlock* next = block->next;
        zebv_mem_free(block);
        block = next;
    }
    map = IdMapInfo{};
}

constinit zeb::ModuleContext<IdMapInfo, init_idms, term_idms> idms;

int bucket_of(std::string_view name)
{
    std::uint32_t h = 0;
    for (const char c : name)
        h = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c))) +
            2 * h;
    return static_cast<int>(h % kBucketCount);
}

bool same_name(Entry* entry, const char* name)
{
    return zebv_str_compare_n_char(name_of(entry), name, kNameLimit) == 0;
}

// The slot of an id, its page made on demand; NULL after the fatal message.
Entry** slot_of(IdMapInfo& map, std::uint16_t id)
{
    Entry**& page = map.pages[id / kPageSlots];
    if (page == nullptr) {
        page = static_cast<Entry**>(zebv_mem_zalloc(kPageSlots * sizeof(Entry*)));
        if (page == nullptr)
            return fail(nullptr);
    }
    return &page[id % kPageSlots];
}

bool next_pool(IdMapInfo& map)
{
    const int index = map.current_pool + 1;
    if (index >= map.pool_capacity) {
        const int capacity = map.pool_capacity + kPoolGrowth;
        auto* grown = static_cast<char**>(zebv_mem_realloc(
            static_cast<void*>(map.pools), static_cast<unsigned long>(capacity) * sizeof(char*)));
        if (grown == nullptr)
            return fail(false);
        for (int i = map.pool_capacity; i < capacity; ++i)
            grown[i] = nullptr;
        map.pools = grown;
        map.pool_capacity = capacity;
    }
    auto* pool = static_cast<char*>(zebv_mem_alloc(kPoolSize));
    if (pool == nullptr)
        return fail(false);
    map.pools[index] = pool;
    map.current_pool = index;
    map.used = 0;
    return true;
}

Entry* place_entry(char* place, std::string_view name, std::uint16_t id)
{
    char* text = place + sizeof(Entry);
    std::memcpy(text, name.data(), name.size());
    text[name.size()] = '\0';
    return new (place) Entry{nullptr, id};
}

Entry* own_block_entry(IdMapInfo& map, std::string_view name, std::uint16_t id)
{
    if (name.size() > std::numeric_limits<unsigned long>::max() - sizeof(OwnBlock) - kEntryOverhead)
        return fail(nullptr);
    auto* memory = static_cast<char*>(zebv_mem_alloc(
        static_cast<unsigned long>(sizeof(OwnBlock) + kEntryOverhead + name.size())));
    if (memory == nullptr)
        return fail(nullptr);
    map.own_blocks = new (memory) OwnBlock{map.own_blocks};
    return place_entry(memory + sizeof(OwnBlock), name, id);
}

// A new entry in the pools; NULL after the fatal message.
Entry* make_entry(IdMapInfo& map, std::string_view name, std::uint16_t id)
{
    if (name.size() > kPoolEnd - kEntryOverhead)
        return own_block_entry(map, name, id);
    const std::size_t size = name.size() + kEntryOverhead;
    std::size_t at =
        (static_cast<std::size_t>(map.used) + kEntryAlignment - 1) & ~(kEntryAlignment - 1);
    if (at + size > kPoolEnd) {
        if (!next_pool(map))
            return nullptr;
        at = 0;
    }
    Entry* entry = place_entry(map.pools[map.current_pool] + at, name, id);
    map.used = static_cast<long>(at + size);
    return entry;
}

// Appends the entry to its chain; whether another entry there has the same name.
bool append_to_chain(Entry** chain, Entry* entry)
{
    bool clash = false;
    Entry** link = chain;
    for (; *link != nullptr; link = &(*link)->next)
        clash = clash || same_name(*link, name_of(entry));
    *link = entry;
    return clash;
}

// Whether a replaceable text takes exactly the given printf conversions, in order, and no
// others; only such a text may serve as a format.
bool takes_conversions(const char* format, std::string_view conversions)
{
    std::size_t seen = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        if (seen == conversions.size() || *p != conversions[seen])
            return false;
        ++seen;
    }
    return seen == conversions.size();
}

void warn_defined_twice(const char* name, std::uint16_t id)
{
    char format[256];
    zebv_str_getstr(kDefinedTwice, format, sizeof format, kDefinedTwiceText);
    if (!takes_conversions(format, "sd"))
        std::snprintf(format, sizeof format, "%s", kDefinedTwiceText);
    char line[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(line, sizeof line, format, name, static_cast<int>(id));
#pragma GCC diagnostic pop
    zebv_debug_printf_va("%s", line);
}

}  // namespace

extern "C" {

ZEB_API unsigned short zebv_idmap_id(const char* name)
{
    if (name == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadValue);
        return 0;
    }
    IdMapInfo& map = idms.get();
    if (!ready(map))
        return 0;
    const std::string_view text{name};
    Entry** chain = &map.buckets[bucket_of(text)];
    for (Entry* entry = *chain; entry != nullptr; entry = entry->next) {
        if (same_name(entry, name))
            return entry->id;
    }
    // Ids bound by zebv_idmap_add are passed over. After 65535 the counter stays at 0: ids are
    // never given twice.
    for (;;) {
        const std::uint16_t id = map.next_id;
        if (id == 0)
            return fail(0);
        Entry** slot = slot_of(map, id);
        if (slot == nullptr)
            return 0;
        if (*slot != nullptr) {
            map.next_id = static_cast<std::uint16_t>(id + 1);
            continue;
        }
        Entry* entry = make_entry(map, text, id);
        if (entry == nullptr)
            return 0;
        append_to_chain(chain, entry);
        *slot = entry;
        map.next_id = static_cast<std::uint16_t>(id + 1);
        return id;
    }
}

ZEB_API const char* zebv_idmap_name(unsigned short id)
{
    if (id == 0)
        return nullptr;
    Entry** page = idms->pages[id / kPageSlots];
    if (page == nullptr || page[id % kPageSlots] == nullptr)
        return nullptr;
    return name_of(page[id % kPageSlots]);
}

ZEB_API void zebv_idmap_add(unsigned short id, const char* name)
{
    if (id == 0 || name == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadValue);
        return;
    }
    IdMapInfo& map = idms.get();
    if (!ready(map))
        return;
    Entry** slot = slot_of(map, id);
    if (slot == nullptr)
        return;
    if (*slot != nullptr) {
        if (!same_name(*slot, name))
            ZEB_REPORT(nullptr, SEV_FATAL, kTargetInUse);
        else
            warn_defined_twice(name, id);
        return;
    }
    const std::string_view text{name};
    Entry* entry = make_entry(map, text, id);
    if (entry == nullptr)
        return;
    *slot = entry;
    if (append_to_chain(&map.buckets[bucket_of(text)], entry))
        ZEB_REPORT(nullptr, SEV_FATAL, kTargetInUse);
}

}  // extern "C"
