// The keyboard focus mark on the front tab. All notebooks share one.
#pragma once

#include "native/notebook/layout.h"

namespace zeb {

struct FocusMark {
    bool shown;
    short left;
    short right;
};

FocusMark& focus_mark();

// Draws the mark on the front tab in the title colour, or erases it in the face colour.
void draw_focus_mark(WINDOW win, const notebook_layout::Layout& layout,
                     const notebook_layout::TabBox& front, bool shown);

}  // namespace zeb
