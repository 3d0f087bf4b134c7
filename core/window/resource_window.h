// Windows made from window resources, for the toolkit's own callers.
#pragma once

#include "zeb/event.h"
#include "zeb/types.h"

namespace zeb {

// Creates the window of the resource under the parent, as zebv_win_create_res does, but
// leaves the error frame's API marks alone on failure: internal callers set none.
WINDOW create_resource_window(long resource_id, WINDOW parent, long event_mask,
                              EVENT_HANDLER handler, void* app_data);

}  // namespace zeb
