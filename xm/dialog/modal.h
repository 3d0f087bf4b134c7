// The modal stack: while a modal dialog or modal loop runs, every other window is insensitive.
#pragma once

struct _WidgetRec;  // Xt's Widget

namespace zeb {

// Pushes the shell; the first push makes every other window insensitive.
void zebxi_dlg_modal_initialize(_WidgetRec* shell);
// Pops the top shell; the last pop makes every window sensitive again.
void zebxi_dlg_modal_terminate();

}  // namespace zeb
