// Building the widgets of controls.
#pragma once

#include "zeb/types.h"
#include "zeb/windef.h"

struct _WidgetRec;  // Xt's Widget

namespace zeb {

// Every byte is the character that password edits show in place of each real one.
extern char passwordfill[256];

// Creates the title label of a group box in its frame for the definition's title and size.
void zebxi_create_grpbox_label(const win_def* def, _WidgetRec* frame);
// Sizes a group box's placeholder for a frame of the width and height.
void zebxi_config_grpbox(WINDOW ctl, int width, int height);
// Sizes a list in its scrolled window to the height and width.
void zebxi_config_xmlist(_WidgetRec* list, int height, int width);

}  // namespace zeb
