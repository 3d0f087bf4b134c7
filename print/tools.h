// The drawing tools and pen position that the PostScript driver keeps for a print window.
#pragma once

#include "zeb/tools.h"
#include "zeb/types.h"

namespace zeb {

struct PrintWindow;

// Each stores its value in the print window's tools and writes it into the document.
void zebvi_pr_set_cpen(PrintWindow* pw, const CPEN* pen);
void zebvi_pr_set_cbrush(PrintWindow* pw, const CBRUSH* brush);
// Stored only: the printed page knows no draw modes.
void zebvi_pr_set_draw_mode(PrintWindow* pw, int mode);
void zebvi_pr_set_fore_color(PrintWindow* pw, COLOR color);
void zebvi_pr_set_back_color(PrintWindow* pw, COLOR color);
// Writes only a change of the flag.
void zebvi_pr_set_opaque_text(PrintWindow* pw, BOOLEAN opaque);
void zebvi_pr_set_draw_ctools(PrintWindow* pw, const CTOOLS* tools);
// Copies the print window's tools into the caller's record.
void zebvi_pr_get_draw_ctools(PrintWindow* pw, CTOOLS* tools);
// The print window's own tools.
CTOOLS* zebvi_get_pr_ctools(PrintWindow* pw);
// Moves the print window's pen to the point.
void zebvi_pr_move_to(PrintWindow* pw, POINT point);
// The clip of the printed page, and its bounding box stored in the caller's record.
void zebvi_pr_set_clip(PrintWindow* pw, const RECT* rect);
void zebvi_pr_get_clip(PrintWindow* pw, RECT* rect);

// The tools a new print window starts with.
CTOOLS default_print_tools();
// Writes all the record's tools, as a page start and a clip change need them.
void write_tools(PrintWindow& pw);

}  // namespace zeb
