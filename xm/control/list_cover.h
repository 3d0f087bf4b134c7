// Frames that cover a list and its scroll bars while the program changes many items, so that
// the list repaints once, when they go.
#pragma once

#include "core/window/record.h"

namespace zeb {

// Maps the cover frames of the list and of its scroll bars, made on first use.
void cover_list(WidgetRef list);
// Unmaps them; the list and scroll bars repaint what they uncover.
void uncover_list(WidgetRef list);

}  // namespace zeb
