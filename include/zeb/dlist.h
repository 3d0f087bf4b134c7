/* The doubly linked list. A list never owns the data of its nodes. */
#ifndef ZEB_DLIST_H
#define ZEB_DLIST_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

struct dlist;

/* A node; it belongs to the list that made it. */
typedef struct dlist_node {
    struct dlist* list; /* cleared when the node leaves its list */
    void* data;
    struct dlist_node* next;
    struct dlist_node* prev;
} dlist_node;

/* The list header; an empty list has head and tail NULL. */
typedef struct dlist {
    dlist_node* head;
    dlist_node* tail;
    long count;
} dlist;

/* Where zebv_dlist_insert puts a new node. */
#define DLIST_AT_HEAD 0
#define DLIST_AT_TAIL 1
#define DLIST_BEFORE 2 /* before the reference node */
#define DLIST_AFTER 3  /* after the reference node */

/* Compares a search key with a node's data; 0 means equal. */
typedef int (*DLIST_COMPARE)(const void* key, const void* data);
/* Called on each node's data; FALSE stops the walk. */
typedef BOOLEAN (*DLIST_FUNCTION)(void* data);

/* An empty list, freed with zebv_dlist_destroy; NULL when memory fails. */
ZEB_API dlist* zebv_dlist_create(void);
/* Inserts data at the place the mode names (DLIST_). Any list but an empty one refuses an
   unknown mode, and DLIST_BEFORE and DLIST_AFTER without a reference node of the list; an
   empty list takes the node whatever the mode. Returns the new node, or NULL when refused or
   when memory fails. */
ZEB_API dlist_node* zebv_dlist_insert(dlist* list, void* data, dlist_node* reference, int mode);
/* Frees a node of the list and returns its data; NULL, with the list unchanged, when the node
   is not in the list. */
ZEB_API void* zebv_dlist_delete(dlist* list, dlist_node* node);
/* Frees every node and the header, not the data; NULL is accepted. */
ZEB_API void zebv_dlist_destroy(dlist* list);
/* The first node after the given one (from the head when it is NULL) whose data compares equal
   to the key, compare (key, data) giving 0; NULL when there is none. */
ZEB_API dlist_node* zebv_dlist_find_next(dlist* list, const void* key, dlist_node* node,
                                         DLIST_COMPARE compare);
/* The same walking towards the head, from the tail when the node is NULL. */
ZEB_API dlist_node* zebv_dlist_find_prev(dlist* list, const void* key, dlist_node* node,
                                         DLIST_COMPARE compare);
/* Calls the function on each node's data from head to tail; FALSE as soon as one call returns
   FALSE, else TRUE (for a NULL list too). The function may delete the node it is given; a NULL
   function gives FALSE. */
ZEB_API BOOLEAN zebv_dlist_apply(dlist* list, DLIST_FUNCTION function);
/* Replaces a node's data; a NULL node is ignored. */
ZEB_API void zebv_dlist_put_data(dlist_node* node, void* data);

ZEB_STATIC_ASSERT(sizeof(dlist_node) == 32, "dlist_node layout");
ZEB_STATIC_ASSERT(sizeof(dlist) == 24, "dlist layout");

ZEB_END_DECLS

#endif
