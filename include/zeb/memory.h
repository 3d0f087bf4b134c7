/* Module contexts and the replaceable allocator through which all toolkit memory goes. */
#ifndef ZEB_MEMORY_H
#define ZEB_MEMORY_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* One static, initially zero descriptor per module. The first use binds the module's context. */
typedef struct StaticDescriptor {
    void* instance;                            /* NULL until bound */
    struct StaticDescriptor* next;             /* teardown list, in order of first use */
    void (*init)(void* storage);               /* fills the storage on binding; may be NULL */
    void (*term)(void* instance);              /* tears the context down; may be NULL */
    void* (*create)(struct StaticDescriptor*); /* builds the context instead; may be NULL */
    void* storage;
    long size;
    long reserved;
} StaticDescriptor;

/* The four allocator slots, in this order. */
typedef struct ZEB_MEM_FUNCTIONS {
    void* (*alloc)(unsigned long size);
    void (*free)(void* block);
    void* (*realloc)(void* block, unsigned long size);
    void* (*zalloc)(unsigned long size);
} ZEB_MEM_FUNCTIONS;

/* Binds the descriptor's context and returns it; call only while its instance is NULL. */
ZEB_API void* zebv_static_init(StaticDescriptor* descriptor);
/* Runs the term of every bound module, in the order of first use. Modules are unusable after. */
ZEB_API void zebv_static_destroy(void);

/* Allocate, zero-allocate and resize toolkit memory; NULL when memory is exhausted (the
   memory-full hook of attribute 701 has had its one chance). The caller reports the failure. */
ZEB_API void* zebv_mem_alloc(unsigned long size);
ZEB_API void* zebv_mem_zalloc(unsigned long size);
/* NULL block: allocates. Size 0: frees the block and returns NULL. On failure the old block
   is unchanged. */
ZEB_API void* zebv_mem_realloc(void* block, unsigned long size);
/* Frees toolkit memory; NULL is ignored. */
ZEB_API void zebv_mem_free(void* block);
/* Installs the allocator, once and before the first allocation; NULL installs the defaults.
   A table with a NULL slot reports 0x01210001 and installs nothing. */
ZEB_API void zebv_mem_set_functions(const ZEB_MEM_FUNCTIONS* table);
/* The installed table (a copy owned by the toolkit), or NULL while none is installed. */
ZEB_API const ZEB_MEM_FUNCTIONS* zebv_mem_get_functions(void);
/* Copies the length bytes at source count times, back to back, to the destination. */
ZEB_API void* zebv_mem_rep(void* destination, const void* source, long length, long count);

/* Global memory: a block with its size stored before the data; the handle is the data. */
typedef void* GMEM;
/* NULL for sizes of 2^31 and above or when memory is exhausted. */
ZEB_API GMEM zebv_gmem_alloc(unsigned long size);
/* The new handle, or NULL with the old block unchanged. */
ZEB_API GMEM zebv_gmem_realloc(GMEM handle, unsigned long size);
ZEB_API BOOLEAN zebv_gmem_free(GMEM handle);
ZEB_API void* zebv_gmem_lock(GMEM handle);
ZEB_API BOOLEAN zebv_gmem_unlock(GMEM handle);
ZEB_API unsigned long zebv_gmem_get_size(GMEM handle);

ZEB_STATIC_ASSERT(sizeof(StaticDescriptor) == 64, "StaticDescriptor layout");

ZEB_END_DECLS

#endif
