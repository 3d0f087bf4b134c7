// The chained hash table.
#include "zeb/hash.h"

#include <limits>

#include "zeb/memory.h"

namespace {

// The bucket of an item, or NULL when its hash refuses it.
hash_bucket* bucket_of(const hash_table& table, const void* item)
{
    const long hash = table.hash(item);
    if (hash < 0)
        return nullptr;
    return &table.buckets[hash % table.bucket_count];
}

void free_chain(hash_node* node)
{
    while (node != nullptr) {
        hash_node* next = node->next;
        zebv_mem_free(node);
        node = next;
    }
}

}  // namespace

extern "C" {

ZEB_API hash_table* zebv_hash_create(long bucket_count, HASH_FUNCTION hash, HASH_COMPARE compare)
{
    constexpr auto kMaxBuckets =
        static_cast<long>(std::numeric_limits<unsigned long>::max() / sizeof(hash_bucket) / 2);
    if (bucket_count <= 0 || bucket_count > kMaxBuckets || hash == nullptr || compare == nullptr)
        return nullptr;
    auto* table = static_cast<hash_table*>(zebv_mem_zalloc(sizeof(hash_table)));
    if (table == nullptr)
        return nullptr;
    table->buckets = static_cast<hash_bucket*>(
        zebv_mem_zalloc(static_cast<unsigned long>(bucket_count) * sizeof(hash_bucket)));
    if (table->buckets == nullptr) {
        zebv_mem_free(table);
        return nullptr;
    }
    table->bucket_count = bucket_count;
    table->hash = hash;
    table->compare = compare;
    return table;
}

ZEB_API BOOLEAN zebv_hash_insert(hash_table* table, void* item)
{
    if (table == nullptr)
        return FALSE;
    hash_bucket* bucket = bucket_of(*table, item);
    if (bucket == nullptr)
        return FALSE;
    auto* node = static_cast<hash_node*>(zebv_mem_zalloc(sizeof(hash_node)));
    if (node == nullptr)
        return FALSE;
    node->item = item;
    hash_node** link = &bucket->first;
    while (*link != nullptr)
        link = &(*link)->next;
    *link = node;
    ++bucket->count;
    return TRUE;
}

ZEB_API void* zebv_hash_fetch(hash_table* table, const void* key)
{
    if (table == nullptr)
        return nullptr;
    const hash_bucket* bucket = bucket_of(*table, key);
    if (bucket == nullptr)
        return nullptr;
    for (const hash_node* node = bucket->first; node != nullptr; node = node->next) {
        if (table->compare(key, node->item) == 0)
            return node->item;
    }
    return nullptr;
}

ZEB_API void* zebv_hash_delete(hash_table* table, const void* key)
{
    if (table == nullptr)
        return nullptr;
    hash_bucket* bucket = bucket_of(*table, key);
    if (bucket == nullptr)
        return nullptr;
    for (hash_node** link = &bucket->first; *link != nullptr; link = &(*link)->next) {
        hash_node* node = *link;
        if (table->compare(key, node->item) == 0) {
            *link = node->next;
            --bucket->count;
            void* item = node->item;
            zebv_mem_free(node);
            return item;
        }
    }
    return nullptr;
}

ZEB_API BOOLEAN zebv_hash_apply(hash_table* table, HASH_APPLY function)
{
    if (table == nullptr)
        return TRUE;
    if (function == nullptr)
        return FALSE;
    for (long i = 0; i < table->bucket_count; ++i) {
        for (hash_node* node = table->buckets[i].first; node != nullptr;) {
            hash_node* next = node->next;
            if (static_cast<BOOLEAN>(function(node->item)) == FALSE)
                return FALSE;
            node = next;
        }
    }
    return TRUE;
}

ZEB_API long zebv_hash_get_bucket_count(const hash_table* table, long index)
{
    if (table == nullptr || index < 0 || index >= table->bucket_count)
        return 0;
    return table->buckets[index].count;
}

ZEB_API hash_table* zebv_hash_rehash(const hash_table* table, long bucket_count)
{
    if (table == nullptr)
        return nullptr;
    hash_table* fresh = zebv_hash_create(bucket_count, table->hash, table->compare);
    if (fresh == nullptr)
        return nullptr;
    for (long i = 0; i < table->bucket_count; ++i) {
        for (const hash_node* node = table->buckets[i].first; node != nullptr; node = node->next) {
            if (zebv_hash_insert(fresh, node->item) == FALSE) {
                zebv_hash_destroy(fresh);
                return nullptr;
            }
        }
    }
    return fresh;
}

ZEB_API void zebv_hash_destroy(hash_table* table)
{
    if (table == nullptr)
        return;
    for (long i = 0; i < table->bucket_count; ++i)
        free_chain(table->buckets[i].first);
    zebv_mem_free(table->buckets);
    zebv_mem_free(table);
}

}  // extern "C"
