/* String lists: texts with a long of data each, singly linked. */
#ifndef ZEB_SLIST_H
#define ZEB_SLIST_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

typedef struct SLIST SLIST;
typedef struct SLIST_ELT SLIST_ELT;

/* A new empty list, or NULL when memory fails (nothing is reported). */
ZEB_API SLIST* zebv_slist_create(void);
/* Frees the elements and the list; NULL is accepted. */
ZEB_API void zebv_slist_destroy(SLIST* list);
/* The number of elements; 0 for NULL. */
ZEB_API long zebv_slist_count(const SLIST* list);
/* Inserts a copy of the text with its data before the element at the 0-based position (at the
   end from the count on); a source that is a list moves all its elements there. FALSE after
   reporting 0x01250001 for a NULL list or source, or 0x01510001 when memory fails. */
ZEB_API BOOLEAN zebv_slist_add_at_pos(SLIST* list, long position, const char* source, long data);
/* The first element, and the one after an element; NULL at the end and for NULL arguments. */
ZEB_API SLIST_ELT* zebv_slist_get_first(const SLIST* list);
ZEB_API SLIST_ELT* zebv_slist_get_next(const SLIST* list, const SLIST_ELT* element);
/* The element's text, owned by the list, and its data when data is not NULL; NULL for a NULL
   element. */
ZEB_API const char* zebv_slist_get(const SLIST* list, const SLIST_ELT* element, long* data);

ZEB_END_DECLS

#endif
