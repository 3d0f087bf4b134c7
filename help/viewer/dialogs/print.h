// Printing the topic of a help window, page by page, through a print window.
#pragma once

#include <zeb/types.h>

namespace zeb::help {

// The print job of a help window: the data is the window's state. The topic goes to the file
// "docshow.ps" of the current directory and, unless the application has its own print
// command, to "lp". Everything the job changes is put back; FALSE when it printed nothing.
BOOLEAN helpgi_print(void* data);

}  // namespace zeb::help
