// Bounded copies that always leave a terminated text.
#pragma once

namespace zeb::str {

// Terminates the result of a bounded copy that wrote count bytes, unless the copy wrote the
// terminator itself. The destination must have room for count + 1 bytes.
void terminate_copy(char* destination, long count);

// Copies the whole characters of source that fit into size - 1 bytes and terminates them.
// size must be at least 1.
void copy_terminated(char* destination, const char* source, long size);

}  // namespace zeb::str
