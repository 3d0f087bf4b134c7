// The page of a print record: its paper, orientation and sizes.
#pragma once

#include "zeb/print.h"

namespace zeb {

// Whether the record is a live print record with sensible sizes.
bool valid_print_record(const PRINT_REC* r);
// Printable sizes from the page sizes and the margin.
void update_printable(PRINT_REC& r);
// Turns the page when the orientation changes; TRUE.
BOOLEAN zebvi_pr_set_orient(PRINT_REC* r, BOOLEAN sideways);
// Picks the paper nearest to the size in inches and takes the page size from the size; TRUE.
BOOLEAN zebvi_pr_set_size(PRINT_REC* r, float width, float height);
// The page of the paper table's entry, in the record's orientation.
void set_paper(PRINT_REC& r, int paper);
int paper_count();

}  // namespace zeb
