// Drawing the visible part of a laid-out topic into the drawing window.
#pragma once

#include "help/viewer/layout/box.h"
#include "help/viewer/records.h"

namespace zeb::help {

// Draws from the first visible element down, within an update or a print, and finishes the
// drawing; sets the last visible element. Origin and size default to (0, 0) and the drawing
// area's size.
void helpi_draw_page(HelpInfo* info, PerWindow* pw, const Point* origin, const Box* size);

// The top of an element in the drawing area.
int window_top(const PerWindow* pw, const Tangle* element);

}  // namespace zeb::help
