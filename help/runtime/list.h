// The help list: a sorted, doubly linked list of named elements between two sentinels.
#pragma once

#include "help/core/help_info.h"

namespace zeb::help {

// A new empty list, or NULL when memory fails.
HelpList helpu_llist_new();
// Inserts a copy of the name with the value: after where, before the last sentinel when where
// is the address -1, in collating order when it is NULL (an equal name is refused). The new
// element, or NULL with the list unchanged.
HelpListNode* helpu_llist_add(HelpList list, HelpListNode* where, const char* name, long value);
// Frees every element, the sentinels and the head.
void helpu_llist_dispose(HelpList list);

}  // namespace zeb::help
