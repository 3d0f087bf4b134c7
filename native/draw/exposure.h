// Repainting: exposures of a window's client area become its expose clip for the length of
// one E_UPDATE; outside it the expose clip covers everything.
#pragma once

#include "core/window/record.h"

namespace zeb {

// A new region that covers everything a window can show, (0, 0) to (10000, 10000); the
// caller destroys it.
RegionRef zebki_region_create_huge();

// The expose callback of a client drawing area; the client data is the window. Gathers the
// event's exposure, and those queued after it as attribute 13013 says, into one E_UPDATE.
void zebki_expose_callback(WidgetRef widget, void* window, void* call_data);

// Makes the region (which stays the caller's) the window's expose clip, dispatches E_UPDATE
// with its bounding box inside the user clip, and resets the expose clip. The handler may
// destroy the window; nothing of it is touched afterwards then.
void send_update(WINDOW win, RegionRef region);

// The window's regions as they are, owned by the window.
RegionRef zebx_win_get_expose_clip(WINDOW win);
RegionRef zebx_win_get_user_clip(WINDOW win);

}  // namespace zeb
