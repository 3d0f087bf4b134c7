// The association file of a help file: rows of kind, parent, id and topic.
#pragma once

#include "help/core/help_info.h"

extern "C" {

// Reads the ".csa" file at the path into the HelpInfo's table, dropping a previous one; 1 on
// success, 0 when the file is missing or invalid (no table is kept then).
int zebvi_help_read_assoc_file(zeb::help::HelpInfo* info, const char* path);
}
