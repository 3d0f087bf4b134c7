/* The chained hash table. A table never owns its items. */
#ifndef ZEB_HASH_H
#define ZEB_HASH_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Hashes an item; a negative result refuses it. */
typedef long (*HASH_FUNCTION)(const void* item);
/* Compares two items; 0 means equal. */
typedef int (*HASH_COMPARE)(const void* a, const void* b);
/* Called on each item; FALSE stops the walk. */
typedef BOOLEAN (*HASH_APPLY)(void* item);

/* An item in a bucket's chain. */
typedef struct hash_node {
    void* item;
    struct hash_node* next;
} hash_node;

/* One bucket: the number of items in it and their chain. */
typedef struct hash_bucket {
    long count;
    hash_node* first; /* new items go to the end of the chain */
} hash_bucket;

/* A table: its buckets and the functions that hash and compare its items. Change it only
   through the functions below. */
typedef struct hash_table {
    long bucket_count;
    HASH_FUNCTION hash;
    HASH_COMPARE compare;
    hash_bucket* buckets;
} hash_table;

/* An empty table of bucket_count buckets, freed with zebv_hash_destroy; NULL when memory
   fails, the count is not positive or a function is missing. */
ZEB_API hash_table* zebv_hash_create(long bucket_count, HASH_FUNCTION hash, HASH_COMPARE compare);
/* Adds the item at the end of its bucket, without looking for duplicates; FALSE when its hash is
   negative or memory fails. */
ZEB_API BOOLEAN zebv_hash_insert(hash_table* table, void* item);
/* The first item of the key's bucket that compares equal to the key, or NULL. */
ZEB_API void* zebv_hash_fetch(hash_table* table, const void* key);
/* Removes the first item of the key's bucket that compares equal to the key and returns it;
   NULL, with the table unchanged, when the hash is negative or no item is equal. */
ZEB_API void* zebv_hash_delete(hash_table* table, const void* key);
/* Calls the function on every item, bucket by bucket in chain order; FALSE as soon as one call
   returns FALSE, else TRUE (for a NULL table too). A NULL function gives FALSE. */
ZEB_API BOOLEAN zebv_hash_apply(hash_table* table, HASH_APPLY function);
/* The number of items in the bucket of that index; 0 for an index outside the table. */
ZEB_API long zebv_hash_get_bucket_count(const hash_table* table, long index);
/* A new table of bucket_count buckets with the same functions and every item of the old one,
   which stays as it is. NULL when memory fails, with nothing of the new table left. */
ZEB_API hash_table* zebv_hash_rehash(const hash_table* table, long bucket_count);
/* Frees the nodes, the buckets and the header, not the items; NULL is accepted. */
ZEB_API void zebv_hash_destroy(hash_table* table);

ZEB_STATIC_ASSERT(sizeof(hash_node) == 16, "hash_node layout");
ZEB_STATIC_ASSERT(sizeof(hash_bucket) == 16, "hash_bucket layout");
ZEB_STATIC_ASSERT(sizeof(hash_table) == 32, "hash_table layout");

ZEB_END_DECLS

#endif
