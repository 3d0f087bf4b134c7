// What a keystroke does to a text edit.
#pragma once

#include "textedit/model/control_block.h"
#include "zeb/types.h"

namespace zeb::tx {

// Applies one E_CHAR key: a virtual key when is_virtual, else a character. The navigation
// keys move the caret (with shift, the selection's caret end) and give TRUE; Delete,
// Backspace, Enter and characters change the text and tell the parent of a child-window
// edit. FALSE, with nothing changed, for a key the edit does not know, for character 0, for
// a read-only edit and for Enter in a one-paragraph edit. The parent may destroy the edit on
// being told: ask the host before touching it again.
BOOLEAN zebvi_tm_char(txcb& cb, int ch, bool shift, bool is_virtual);

}  // namespace zeb::tx
