/* The string list: texts, each with a long of data, in a singly linked list. Every element
   carries its own copy of the text. Where an operation takes "a text or a list", a string list
   made by zebv_slist_create is taken as a list and anything else as a text. */
#ifndef ZEB_SLIST_H
#define ZEB_SLIST_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The first byte of every string list header. */
#define SLIST_MARKER 0xFF

/* An element: one block of the text's length plus 17 bytes. */
typedef struct SLIST_ELT {
    struct SLIST_ELT* next;
    long data;
    char text[1]; /* the text and its terminating zero, inline */
} SLIST_ELT;

/* The header that callers may read; the toolkit keeps more after it. */
typedef struct SLIST_HEADER {
    unsigned char marker; /* SLIST_MARKER */
    SLIST_ELT* first;
} SLIST_HEADER;

/* A string list. */
typedef SLIST_HEADER* SLIST;

/* An empty list, freed with zebv_slist_destroy; NULL when memory fails, without a message. */
ZEB_API SLIST zebv_slist_create(void);
/* Whether the pointer is a live string list. Any pointer may be asked. */
ZEB_API BOOLEAN zebv_slist_is_valid(const void* list);
/* Frees the elements and the header; NULL is accepted. */
ZEB_API void zebv_slist_destroy(SLIST list);
/* The number of elements; 0 for NULL. */
ZEB_API long zebv_slist_count(SLIST list);

/* Inserts before the element at the 0-based position; a position at or past the end, or a
   negative one, appends. A text becomes a new element with the data; a list gives up all its
   elements, in order, and is left empty (the data is not used). A NULL or invalid list, a NULL
   source, or the list itself as source: error 0x01250001 and FALSE. A failed allocation:
   error 0x01510001 and FALSE. */
ZEB_API BOOLEAN zebv_slist_add_at_pos(SLIST list, long position, const char* text_or_list,
                                      long data);
/* The same after the given element; a NULL element appends. An element not in the list reports
   error 0x01250001 and the source is appended. */
ZEB_API BOOLEAN zebv_slist_add_at_elt(SLIST list, SLIST_ELT* element, const char* text_or_list,
                                      long data);
/* Inserts the text before the first element it does not follow, comparing by collation, with
   or without case. With unique set, a text equal to an element is not added and gives TRUE. A
   NULL or invalid list, a NULL text or one that begins with the byte SLIST_MARKER: error
   0x01250001 and FALSE; a failed allocation: error 0x01510001 and FALSE. */
ZEB_API BOOLEAN zebv_slist_add_sorted(SLIST list, const char* text, long data, BOOLEAN unique,
                                      BOOLEAN case_sensitive);

/* Walking: the first element and the one after the given element; NULL at the end and for a
   NULL list or element. */
ZEB_API SLIST_ELT* zebv_slist_get_first(SLIST list);
ZEB_API SLIST_ELT* zebv_slist_get_next(SLIST list, SLIST_ELT* element);
/* The element's text, owned by the list; stores its data when data_out is not NULL. NULL for a
   NULL element. */
ZEB_API const char* zebv_slist_get(SLIST list, SLIST_ELT* element, long* data_out);
/* The same for the element at the 0-based index; NULL past the end, leaving data_out alone.
   Asking for the indexes in order takes constant time each. */
ZEB_API const char* zebv_slist_get_elt(SLIST list, long index, long* data_out);
/* The address of the element's data, which the caller may change; NULL for a NULL element. */
ZEB_API long* zebv_slist_get_data(SLIST_ELT* element);
/* Unlinks and frees the element; FALSE, after error 0x01250001, when it is not in the list. */
ZEB_API BOOLEAN zebv_slist_rem(SLIST list, SLIST_ELT* element);
/* Writes the list to the debug file, one line per element. */
ZEB_API void zebv_slist_debug(SLIST list);

ZEB_STATIC_ASSERT(offsetof(SLIST_ELT, data) == 8, "SLIST_ELT data");
ZEB_STATIC_ASSERT(offsetof(SLIST_ELT, text) == 16, "SLIST_ELT text");
ZEB_STATIC_ASSERT(sizeof(SLIST_HEADER) == 16, "SLIST_HEADER layout");

ZEB_END_DECLS

#endif
