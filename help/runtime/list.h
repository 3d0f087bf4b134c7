// The help list: named elements with a value each, between two sentinels, kept in collating
// order by insertions without a place. See zeb::help::HelpListNode for its shape.
#pragma once

#include "help/core/help_info.h"

// The place of helpu_llist_add that appends at the end.
#define HELPU_LLIST_APPEND (reinterpret_cast<zeb::help::HelpListNode*>(-1L))

extern "C" {

// A new, empty list that the caller disposes of; NULL (nothing kept) when memory fails.
zeb::help::HelpList helpu_llist_new(void);
// Inserts a copy of the name with the value: after the element `where`, at the end for
// HELPU_LLIST_APPEND, or in collating order for NULL, where an equal name refuses the
// insertion. The new element, or NULL with the list unchanged.
zeb::help::HelpListNode* helpu_llist_add(zeb::help::HelpList list, zeb::help::HelpListNode* where,
                                         const char* name, long value);
// The first real element whose name equals the given bytes, or NULL (also for NULL arguments).
zeb::help::HelpListNode* helpu_llist_search(zeb::help::HelpList list, const char* name);
// Unlinks and frees the element and its name; NULL does nothing. The value is the caller's.
void helpu_llist_delete(zeb::help::HelpList list, zeb::help::HelpListNode* element);
// Frees every element, the sentinels and the head. Values are the caller's; NULL is ignored.
void helpu_llist_dispose(zeb::help::HelpList list);
}

namespace zeb::help {

// The first and last real elements, or the sentinels of an empty list: walk with
// `for (auto* e = first_element(list); e != end_element(list); e = e->next)`.
inline HelpListNode* first_element(HelpList list)
{
    return list->next->next;
}
inline HelpListNode* end_element(HelpList list)
{
    return list->prev;
}
// The number of real elements.
inline long element_count(HelpList list)
{
    return list->value;
}

}  // namespace zeb::help
