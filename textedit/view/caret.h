// The caret of an edit: the window's caret put at the insertion point when nothing is
// selected.
#pragma once

#include "textedit/model/control_block.h"

namespace zeb::tx {

// Shows the window's caret at the insertion point of the active edit, when it has no
// selection, is not suspended and the point lies in the view; hides it otherwise. The drawing
// clip stays as it is.
void zebvi_tv_show_caret(txcb& cb, bool scroll);
// Hides the window's caret when the edit is the active one.
void zebvi_tv_hide_caret(txcb& cb);

}  // namespace zeb::tx
