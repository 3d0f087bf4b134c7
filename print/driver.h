// What the window layer asks of the PostScript driver.
#pragma once

#include "zeb/print.h"
#include "zeb/types.h"

namespace zeb {

struct PrintWindow;

// Ends the document, hands it to the print command and frees the record.
void zebvi_pr_close_print_window(PrintWindow* print);
// The printable page, in printer dots.
void zebvi_pr_get_client_rect(PrintWindow* print, RECT* rect);
// The page of a print record in printer dots, and its resolution twice; NULL pointers are
// skipped.
void zebvi_pr_get_print_attrs(PRINT_REC* r, long* height, long* width, long* dpi, long* dpi_again);
// Runs the page setup dialog on the record; TRUE when the user confirmed it.
BOOLEAN zebvi_pr_page_setup_dlg(PRINT_REC* r);
// Starts and ends a page of the record's document; FALSE before a prologue.
BOOLEAN zebvi_pr_start_page(PRINT_REC* r);
BOOLEAN zebvi_pr_finish_page(PRINT_REC* r);
// The page rectangle on the first call of a page, then NULL.
RECT* zebvi_pr_next_band();

}  // namespace zeb
