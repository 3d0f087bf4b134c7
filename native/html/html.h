// The HTML view control.
#pragma once

#include "zeb/types.h"

namespace zeb {

// The document's title, at most size - 1 bytes and terminated; empty when it has none.
void zebxi_html_get_title(WINDOW ctl, char* buffer, long size);
// Lays the document out again for the view's present size.
void zebxi_html_redisplay(WINDOW ctl);

}  // namespace zeb
