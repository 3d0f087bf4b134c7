// A count of the changes made to any tree view node that could alter the rows a view builds.
// Nodes know nothing of the view they are shown in, so a view compares the count it built at
// with the count now: equal counts mean no node has changed since.
#pragma once

#include <cstdint>

namespace zeb::treeview {

std::uint64_t node_changes();
void note_node_change();

}  // namespace zeb::treeview
