/* String lists: texts with a long of data each. Every element keeps its own copy of its text. */
#ifndef ZEB_SLIST_H
#define ZEB_SLIST_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

typedef struct zeb_slist* SLIST;
typedef struct zeb_slist_elt* SLIST_ELT;

/* A new empty list, owned by the caller; NULL when memory fails. */
ZEB_API SLIST zebv_slist_create(void);
/* Frees the elements and the list; NULL is ignored. */
ZEB_API void zebv_slist_destroy(SLIST list);
/* The number of elements; 0 for NULL. */
ZEB_API long zebv_slist_count(SLIST list);
/* Inserts a copy of the text before the element at the 0-based position (at or past the end:
   appends). FALSE, with a report, for a NULL list or text or when memory fails. */
ZEB_API BOOLEAN zebv_slist_add_at_pos(SLIST list, long position, const char* text, long data);
/* Inserts a copy of the text before the first element it does not follow; with unique set an
   equal text adds nothing. FALSE, with a report, for bad arguments or when memory fails. */
ZEB_API BOOLEAN zebv_slist_add_sorted(SLIST list, const char* text, long data, BOOLEAN unique,
                                      BOOLEAN case_sensitive);
/* Walking the list; NULL at the end, for a NULL list or a NULL element. */
ZEB_API SLIST_ELT zebv_slist_get_first(SLIST list);
ZEB_API SLIST_ELT zebv_slist_get_next(SLIST list, SLIST_ELT element);
/* The element's text, owned by the list; stores its data when data is not NULL. NULL for a
   NULL element. */
ZEB_API char* zebv_slist_get(SLIST list, SLIST_ELT element, long* data);

ZEB_END_DECLS

#endif
