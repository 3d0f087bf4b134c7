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

// The pixel of a colour on the window's screen, through the window's palette.
unsigned long zebxi_color_to_pixel(WINDOW win, COLOR color);
// The colour of a pixel of the default colormap, 0xRRGGBB.
COLOR zebxi_pixel_to_color(unsigned long pixel);
// The shadow pixels that Motif derives from a background colour, through the window's palette.
void zebxi_color_compute_shadow_pixels(WINDOW win, COLOR color, unsigned long background,
                                       unsigned long* top, unsigned long* bottom);

}  // namespace zeb
