// Fonts and colours of controls.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Gives the control the font's Motif font list and resizes what depends on it.
void zebx_ctl_set_font(WINDOW ctl, FONT font);
// Applies the control's effective colours of the components in the mask; -1 all of them.
void zebx_ctl_update_widget_colors(WINDOW ctl, long mask);
// Learns the Motif colours of the control's type from its widgets, once per type.
void zebxi_ctl_establish_native_colors(WINDOW ctl);

}  // namespace zeb
