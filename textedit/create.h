// Text edits made from window definitions.
#pragma once

#include "zeb/windef.h"

namespace zeb {

// Creates the text edit of a definition entry in the window with the application data; its
// title becomes the first paragraph. 0 when it cannot be made.
long zebvo_tx_create_def(win_def* def, WINDOW win, void* app_data);

}  // namespace zeb
