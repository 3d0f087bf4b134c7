/* Chained hash tables of untyped items. The table never owns its items. */
#ifndef ZEB_HASH_H
#define ZEB_HASH_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

typedef struct HASH_TABLE HASH_TABLE;

/* The hash of an item; a negative result refuses the item. */
typedef long (*HASH_FUNCTION)(const void* item);
/* Compares two items; 0 means equal. */
typedef int (*HASH_COMPARE)(const void* a, const void* b);

/* A new empty table; NULL when memory fails. */
ZEB_API HASH_TABLE* zebv_hash_create(long bucket_count, HASH_FUNCTION hash, HASH_COMPARE compare);
/* Appends the item to its bucket; FALSE when its hash is negative or memory fails. Duplicates
   are not checked. */
ZEB_API BOOLEAN zebv_hash_insert(HASH_TABLE* table, void* item);
/* The first item of the key's bucket that compares equal to the key, or NULL. */
ZEB_API void* zebv_hash_fetch(HASH_TABLE* table, const void* key);
/* Removes the first item equal to the key and returns it; NULL when there is none. */
ZEB_API void* zebv_hash_delete(HASH_TABLE* table, const void* key);
/* Frees the nodes, the buckets and the table, not the items. NULL is ignored. */
ZEB_API void zebv_hash_destroy(HASH_TABLE* table);

ZEB_END_DECLS

#endif
