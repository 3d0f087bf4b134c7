// The private set of live records.
//
// A handle that arrives from outside may point at freed memory. Before reading its magic,
// ask this set whether the toolkit made a record of that kind at that address and still
// owns it; ask again after any call that may have destroyed it.
#pragma once

namespace zeb::live {

enum class Kind : unsigned char {
    window,
    font,
    palette,
    slist,
    codeset_map,
    print_record,
    print_window,
    txedit,
    help_window,
    qel,
    image,
    picture,
    treeview_node,
};

// Records a new record; false when memory is exhausted (the caller reports it).
bool add(const void* record, Kind kind);
// Forgets a record that is being freed. Unknown records are ignored.
void remove(const void* record);
// Whether the address holds a live record of that kind.
bool contains(const void* record, Kind kind);
// Changes whenever a record is added or forgotten. While it stays the same, a record found
// live is still live, so that a caller that looked a handle up can tell after a call into the
// application whether it must ask again.
unsigned long generation();
// Makes room for that many records at once, so that adding them allocates no lasting table;
// false when memory is exhausted.
bool reserve(unsigned long records);

}  // namespace zeb::live
