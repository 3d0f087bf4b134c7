// The help list: named elements between two sentinels, in collating order or as placed.
#pragma once

#include "help/core/help_info.h"

namespace zeb::help {

// An empty list, or NULL when memory fails.
HelpList helpu_llist_new();
// Inserts a copy of the name with the value after `where`, or in collating order when `where`
// is NULL (an equal name is refused). The new element, or NULL with the list unchanged.
HelpListNode* helpu_llist_add(HelpList list, HelpListNode* where, const char* name, long value);
// The first real element whose name has the same bytes, or NULL.
HelpListNode* helpu_llist_search(HelpList list, const char* name);
// Unlinks and frees an element; NULL does nothing.
void helpu_llist_delete(HelpList list, HelpListNode* element);
// Frees every element, the sentinels and the head.
void helpu_llist_dispose(HelpList list);

}  // namespace zeb::help
