/* The object registry: every live view object (window, dialog, control, pixmap, print window,
   task and screen window) from its construction until its destruction begins. */
#ifndef ZEB_REGISTRY_H
#define ZEB_REGISTRY_H

#include "zeb/slist.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* A predicate over registered objects; the low 16 bits of the result are tested. */
typedef BOOLEAN (*ANY_PREDICATE)(WINDOW object, long data);
/* Called for every registered object by zebv_any_list_enum. */
typedef void (*ANY_FUNCTION)(WINDOW object, long a, long b);

/* An iteration over the registry, newest object first. Removing the object last returned, or
   any other, during the iteration is safe. */
typedef struct ANY_ITERATOR {
    WINDOW current;           /* the object last visited */
    WINDOW next;              /* the object to visit next */
    unsigned long generation; /* the registry's removal count when they were read */
} ANY_ITERATOR;

/* Registers a window record at the head of the registry. FALSE when memory fails: the object
   is then listed but not valid. Adding a registered object again changes nothing. */
ZEB_API BOOLEAN zebv_any_list_add(WINDOW object);
/* Takes the object out of the registry; FALSE when it was not listed. */
ZEB_API BOOLEAN zebv_any_list_remove(WINDOW object);
/* Whether the pointer is a registered object; any pointer may be asked, NULL included. */
ZEB_API BOOLEAN zebv_vobj_is_valid(const void* pointer);
/* Calls function (object, a, b) for every registered object, newest first. */
ZEB_API void zebv_any_list_enum(ANY_FUNCTION function, long a, long b);

/* Starts an iteration. */
ZEB_API void zebv_any_list_start(ANY_ITERATOR* iterator);
/* The next object for which predicate (object, data) is TRUE (a NULL predicate accepts all),
   or NULL at the end. */
ZEB_API WINDOW zebv_any_list_next(ANY_ITERATOR* iterator, ANY_PREDICATE predicate, long data);

/* Predicates: the object is the window given as data; its kind bits intersect the mask; its
   parent is the window given as data. */
ZEB_API BOOLEAN zebv_any_pred_equal_win(WINDOW object, long window);
ZEB_API BOOLEAN zebv_any_pred_in_class(WINDOW object, long mask);
ZEB_API BOOLEAN zebv_any_pred_is_child_of(WINDOW object, long window);

/* A new list, owned by the caller, of the objects the predicate accepts, each the data of an
   element whose text is its title (at most 199 characters) when titles are asked for, else
   empty; sorted by text ignoring case, equal texts kept. NULL when memory fails. */
ZEB_API SLIST zebv_any_list_windows_pred(ANY_PREDICATE predicate, long data, BOOLEAN titles);
/* A new list, owned by the caller, of the window's child windows, dialogs, controls and text
   edits, oldest first, with their titles when asked (empty for the types that have none).
   The second argument is not used. NULL when memory fails. */
ZEB_API SLIST zebv_win_list_wins(WINDOW win, long unused, BOOLEAN titles);
/* The top-level windows and dialogs with their titles, as zebv_any_list_windows_pred. */
ZEB_API SLIST zebv_scr_list_wins(void);

ZEB_END_DECLS

#endif
