// The gallery's tree section: a tree view of folders and files with lines, one selected node
// at a time, and a line that tells what the user did.
#pragma once

#include "zeb/types.h"

// Adds the tree panel to the gallery window and returns it.
WINDOW tree_section(WINDOW gallery);
