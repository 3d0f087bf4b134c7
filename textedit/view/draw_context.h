// The drawing context of text edits: the window's own tools, font and clip are put aside while
// an edit draws in its colours, font and view, and given back when the edit's work ends.
#pragma once

#include "textedit/model/control_block.h"

namespace zeb::tx {

// Gives the edit's window the edit's tools, font and clip, saving the window's own first. Only
// painting and measuring call it: saving copies the window's font.
void zebvi_tv_swap_win_ctx(txcb& cb);
// Gives the window whose context was saved its own tools, font and clip back.
void zebvi_tv_restore_win_ctx();
// Whether the window has its own context saved aside by an edit.
bool context_saved();

// The edit whose window caret the caret functions move; the controller names it when an edit
// gains the focus and forgets it (null) when it loses it or goes.
void set_active_edit(const txcb* cb);
bool is_active_edit(const txcb& cb);

// Whether the repaints under way come from scrolling an edit's view.
bool is_scroll_update();
void set_scroll_update(bool on);

}  // namespace zeb::tx
