// What the window layer asks of the PostScript driver.
#pragma once

#include "zeb/types.h"

namespace zeb {

struct PrintWindow;

// Ends the document, hands it to the print command and frees the record.
void zebvi_pr_close_print_window(PrintWindow* print);
// The printable page, in printer dots.
void zebvi_pr_get_client_rect(PrintWindow* print, RECT* rect);

}  // namespace zeb
