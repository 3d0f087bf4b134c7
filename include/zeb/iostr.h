/* Byte streams: where image and map bytes come from or go to, a stdio file or a pair of
   functions that the caller supplies. Readers and writers call only the four operations. */
#ifndef ZEB_IOSTR_H
#define ZEB_IOSTR_H

#include <stdio.h>

#include "zeb/types.h"

ZEB_BEGIN_DECLS

typedef struct iostr iostr;

/* The stdio-style functions of a file stream; fread, fgets, fseek, ftell and fwrite fit. */
typedef size_t (*IOSTR_READ_FN)(void* buffer, size_t size, size_t count, FILE* file);
typedef int (*IOSTR_SEEK_FN)(FILE* file, long offset, int whence);
typedef long (*IOSTR_TELL_FN)(FILE* file);
typedef char* (*IOSTR_GETS_FN)(char* buffer, int size, FILE* file);
typedef size_t (*IOSTR_WRITE_FN)(const void* data, size_t size, size_t count, FILE* file);

/* The operations. Each receives the stream; a caller's operation reaches its own data through
   zebv_iostr_get_context. */
/* Reads up to count bytes; the number read, or -1 when nothing could be read. */
typedef long (*IOSTR_GET_BYTES)(iostr* stream, long count, void* buffer);
/* Reads one line into size bytes, without its newline and terminated; its length, or -1 at
   the end of the data. A line longer than size - 1 bytes comes in pieces. */
typedef long (*IOSTR_GET_STRING)(iostr* stream, long size, char* buffer);
/* The total size of the data, or -1. */
typedef long (*IOSTR_NUM_BYTES)(iostr* stream);
/* Writes count bytes; count, or -1 when not all were written. */
typedef long (*IOSTR_PUT_BYTES)(iostr* stream, long count, const void* data);

/* One stream. Fields that its kind of stream does not use are NULL. */
struct iostr {
    IOSTR_READ_FN read_fn;
    IOSTR_SEEK_FN seek_fn;
    IOSTR_TELL_FN tell_fn;
    IOSTR_GETS_FN gets_fn;
    IOSTR_WRITE_FN write_fn;
    void* context; /* the FILE, or the caller's context */
    IOSTR_GET_BYTES get_bytes;
    IOSTR_GET_STRING get_string;
    IOSTR_NUM_BYTES num_bytes;
    IOSTR_PUT_BYTES put_bytes;
};

/* A read stream over an open file, read through the given functions (NULL ones make their
   operations fail). The caller owns the stream and the file; NULL when memory is exhausted. */
ZEB_API iostr* zebv_iostr_create_fread(FILE* file, IOSTR_READ_FN read_fn, IOSTR_GETS_FN gets_fn,
                                       IOSTR_SEEK_FN seek_fn, IOSTR_TELL_FN tell_fn);
/* A write stream over an open file, written through write_fn. NULL when memory is exhausted. */
ZEB_API iostr* zebv_iostr_create_fwrite(FILE* file, IOSTR_WRITE_FN write_fn);
/* A read stream over the caller's functions; lines are read byte by byte through get_bytes.
   num_bytes may be NULL. A NULL get_bytes gives a stream that reads nothing. NULL when
   memory is exhausted. */
ZEB_API iostr* zebv_iostr_create_read(void* context, IOSTR_GET_BYTES get_bytes,
                                      IOSTR_NUM_BYTES num_bytes);
/* A write stream over the caller's function; a NULL put_bytes gives a stream that writes
   nothing. NULL when memory is exhausted. */
ZEB_API iostr* zebv_iostr_create_write(void* context, IOSTR_PUT_BYTES put_bytes);
/* The file or the caller's context of the stream; NULL for a NULL stream. */
ZEB_API void* zebv_iostr_get_context(iostr* stream);
/* Frees the stream; the file and the caller's context are left as they are. NULL is ignored. */
ZEB_API void zebv_iostr_destroy(iostr* stream);

ZEB_STATIC_ASSERT(sizeof(iostr) == 10 * sizeof(void*), "iostr is ten pointer-sized fields");

ZEB_END_DECLS

#endif
