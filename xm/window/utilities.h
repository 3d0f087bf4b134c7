// Geometry helpers of the Motif window record.
#pragma once

#include "core/window/record.h"

namespace zeb {

// The frame the window manager draws around the shell: the geometry of the shell's ancestor
// just below the root window, else the shell's own. FALSE for a widget that is not a shell.
BOOLEAN zebx_shell_get_outer_rect(WidgetRef shell, short* x, short* y, short* width, short* height);
// The widget that carries a control's position: its main widget (a list box's scrolled
// window), or the form around it when the form holds nothing else.
WidgetRef zebxi_ctl_get_top_widget(WINDOW ctl);
// Learns from the server's vendor whether the window manager places the frame, not the
// client, at a requested position.
void zebxi_getPlacementInfo(WidgetRef shell);
// Destroys the cover frames a list keeps for suspended redraws; they are made again with the
// list's new size.
void zebxi_list_move(WINDOW ctl);

}  // namespace zeb
