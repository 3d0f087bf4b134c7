// The drawing tools and pen position that the PostScript driver keeps for a print window.
#pragma once

#include "zeb/tools.h"
#include "zeb/types.h"

namespace zeb {

struct PrintWindow;

// Each stores its value in the print window's tools.
void zebvi_pr_set_cpen(PrintWindow* pw, const CPEN* pen);
void zebvi_pr_set_cbrush(PrintWindow* pw, const CBRUSH* brush);
void zebvi_pr_set_draw_mode(PrintWindow* pw, int mode);
void zebvi_pr_set_fore_color(PrintWindow* pw, COLOR color);
void zebvi_pr_set_back_color(PrintWindow* pw, COLOR color);
void zebvi_pr_set_draw_ctools(PrintWindow* pw, const CTOOLS* tools);
// Copies the print window's tools into the caller's record.
void zebvi_pr_get_draw_ctools(PrintWindow* pw, CTOOLS* tools);
// Moves the print window's pen to the point.
void zebvi_pr_move_to(PrintWindow* pw, POINT point);
// The clip of the printed page, and its bounding box stored in the caller's record.
void zebvi_pr_set_clip(PrintWindow* pw, const RECT* rect);
void zebvi_pr_get_clip(PrintWindow* pw, RECT* rect);

}  // namespace zeb
