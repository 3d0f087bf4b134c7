// The PostScript driver's record of one print window.
#pragma once

#include "core/window/record.h"
#include "zeb/print.h"

namespace zeb {

// Opens the document of a print window: its output file (the name, or NULL for the default)
// and its prologue. NULL when the file cannot be written or memory fails.
PrintWindow* zebvi_pr_new_print_window(WINDOW win, PRINT_REC* r, const char* title,
                                       const char* file_name);

}  // namespace zeb
