// Windows made from window resources, for the toolkit's own callers.
#pragma once

#include "zeb/event.h"
#include "zeb/types.h"
#include "zeb/windef.h"

namespace zeb {

// Creates the window of the resource under the parent, as zebv_win_create_res does, but
// leaves the error frame's API marks alone on failure: internal callers set none.
WINDOW create_resource_window(long resource_id, WINDOW parent, long event_mask,
                              EVENT_HANDLER handler, void* app_data);

// Fits a definition array to its parent, turning it into a borderless child under a dialog or
// a notebook, and checks the flags of the window and its controls. 0, or the id of the first
// check that fails.
MSG_ID fit_definition(win_def* entries, WINDOW parent);

}  // namespace zeb
