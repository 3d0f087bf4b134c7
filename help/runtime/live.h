// The help library's own set of live records: help handles, topic windows' and pop-ups'
// state. A pointer from outside is read only after the set says it is live, since the record
// it named may have been freed by a call into the application.
#pragma once

namespace zeb::help::live {

enum class Kind : unsigned char {
    kHelpHandle,
    kPerWindow,
};

// Registers a record; false when memory is exhausted (the record is then not live).
bool add(const void* record, Kind kind);
// Forgets the record; do it before freeing it.
void remove(const void* record);
// True when the record is registered under that kind.
bool contains(const void* record, Kind kind);

}  // namespace zeb::help::live
