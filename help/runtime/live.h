// The help code's own set of live records (help handles, per-window states): a record is asked
// for here before its magic is read.
#pragma once

namespace zeb::help::live {

// False when memory fails; the record then counts as not live.
bool add(const void* record);
void remove(const void* record);
bool contains(const void* record);

}  // namespace zeb::help::live
