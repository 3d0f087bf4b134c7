// The three services that start-up takes from the outside interface library: its allocator
// and its message dispatcher. A process without that library gets the toolkit's own.
#pragma once

#include "zeb/types.h"

namespace zeb::interface_library {

void* alloc(unsigned long size);
void free(void* block);
// Dispatches a message as the application's library sees it, with no object.
void dispatch(int severity, MSG_ID id, const char* file, int line);

}  // namespace zeb::interface_library
