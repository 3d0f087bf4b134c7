// The HTML view control.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

namespace zeb {

// The document's title, at most size - 1 bytes and terminated; empty when it has none.
void zebxi_html_get_title(WINDOW ctl, char* buffer, long size);
// The HTML widget of a view at the rectangle (pixels) in the parent widget, not mapped when
// managed for invisible; NULL when it cannot be made.
WidgetRef zebxi_html_create_widget(WidgetRef parent, const RECT& rect, bool invisible);
// Makes the wrapped widget the view of the control: its record in the widget, the current
// directory as the base of addresses, a fresh state; then managed and realized.
void zebxi_html_attach(WINDOW ctl);
// Lays the document out again for the view's present size.
void zebxi_html_redisplay(WINDOW ctl);

}  // namespace zeb
