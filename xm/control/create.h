// Building the widgets of controls.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"
#include "zeb/windef.h"

namespace zeb {

// Every byte is the character that password edits show in place of each real one.
extern char passwordfill[256];

// The window record that owns a widget: the user data of its nearest ancestor that is a
// drawing area, or a bulletin board in a dialog shell. Fatal and NULL when that is not a
// valid window.
WINDOW zebxi_find_parent_window(WidgetRef widget);

// Creates the title label of a group box in its frame for the definition's title and size.
void zebxi_create_grpbox_label(const win_def* def, WidgetRef frame);
// Sizes a group box's placeholder for a frame of the width and height.
void zebxi_config_grpbox(WINDOW ctl, int width, int height);
// Sizes a list in its scrolled window to the height and width.
void zebxi_config_xmlist(WidgetRef list, int height, int width);
// The tallest font of the widget's font list, ascent plus descent; 16 without one.
int zebxi_max_font_height(WidgetRef widget);

// The fill characters shown for a password of that text: one for each character, at most 255.
void password_fill(const char* text, char (&shown)[256]);

}  // namespace zeb
