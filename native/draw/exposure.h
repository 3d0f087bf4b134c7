// Repainting exposed client areas, and the caret.
#pragma once

#include "zeb/types.h"

struct _WidgetRec;  // Xt's Widget

namespace zeb {

// Hide reasons of the caret; each sets a bit of its own, and the caret is on screen when none
// is set.
constexpr int kCaretHiddenByScrolling = 1;  // the client area is being scrolled
constexpr int kCaretHiddenForDrawing = 3;   // a primitive or text is being drawn
constexpr int kCaretHiddenByFocus = 4;      // the window does not have the keyboard focus

// The expose callback of a client drawing area; the client data is the window.
void zebki_expose_callback(_WidgetRec* widget, void* window, void* call_data);

// Hides the caret of a top-level, child or dialog window for a reason, and shows it again
// when the last reason goes.
void zebki_caret_off(WINDOW win, int reason);
void zebki_caret_on(WINDOW win, int reason);

}  // namespace zeb
