// The colour dialog's handler and its shading, for the toolkit's own callers.
#pragma once

#include "zeb/event.h"
#include "zeb/types.h"

namespace zeb {

// The colour dialog's event handler; its application data is the COLOR the dialog fills on
// OK. Events of types above E_CONTROL are ignored.
long zebxi_color_sel_eh(WINDOW win, EVENT* event);

// Shades the cube and the troughs for the scroll bars' current values in the draw style: 1
// direct colour, 2 solid faces, 3 colour cells.
void zebxi_draw_color(WINDOW win, int style);

}  // namespace zeb
