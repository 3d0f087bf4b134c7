// The parts of a help window that the layout and the drawing share: the drawing area's size,
// text measuring, invalidating, showing and finishing a drawing.
#pragma once

#include "help/viewer/layout/box.h"
#include "help/viewer/records.h"

namespace zeb::help {

// The size of a help window's drawing area, or of the screen window when the window is no
// help window (NULL included).
Box helpg_get_win_size(HelpInfo* info, WINDOW window);
// Text and links: the width of the element's bytes in its font on the drawing window; tab:
// the tab width less its left modulo the tab width; picture: its width; others 0.
int helpg_get_block_width(HelpInfo* info, PerWindow* pw, const Tangle* element);
// Invalidates the rectangle at the position (top, left) of the size in the drawing window,
// the whole drawing window when either is NULL; nothing while drawing is allowed.
void helpg_invalidate_rect(HelpInfo* info, PerWindow* pw, const Point* position, const Box* size);
// Shows a window after a new topic.
void helpg_manage_window(HelpInfo* info, PerWindow* pw, long reserved, const char* title);
// Updates the scroll thumb and, outside an update, the status line; then drawing is no
// longer allowed.
void helpg_end_draw(HelpInfo* info, PerWindow* pw);

}  // namespace zeb::help
