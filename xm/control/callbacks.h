// The Motif callbacks through which controls report to their windows.
#pragma once

namespace zeb {

// A modal loop begins: the scroll bar last pressed stops its auto-repeat.
void zebxi_correct_sb_auto_scroll();

}  // namespace zeb
