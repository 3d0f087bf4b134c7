// Where PostScript output goes when a print document ends.
#pragma once

#include "zeb/export.h"

extern "C" {

// The output file; NULL until set, the first print window then picks a temporary name.
extern ZEB_API char* wox_print_filename;
// The command run on the finished file, its one "%s" the file name; NULL runs none.
extern ZEB_API char* wox_print_command;
}
