// One set of windows, graphics contexts and attribute rows per X screen.
#pragma once

#include "zeb/attr.h"
#include "zeb/types.h"

extern "C" {

// The per-screen attribute rows selected for the attribute call under way; NULL for the
// default screen and in single-screen mode.
extern ZEB_API ATTR* zeb_multi_head_attributes;
}

namespace zeb {

// The screen whose values are in the drawing globals; 0 in single-screen mode.
extern int zeb_current_screen_handle;
// Rows of each screen's copy; -1 until first counted.
extern int zeb_multi_head_attribute_count;

// Make the window's screen (0 for NULL) or the given screen current; nothing in
// single-screen mode, where the answer is 0.
void zebxi_set_screen_from_window(WINDOW win);
int zebxi_set_screen_from_handle(int handle);
// Makes new windows be created on the screen; the answer is the previous creation screen, or
// 0 for a handle out of range, which changes nothing.
int zebxi_set_window_creation_screen(int handle);
// 0 in single-screen mode; otherwise the window's screen, 1 when it has none or for NULL.
int zebxi_screen_handle_of_window(WINDOW win);
// Selects the attribute copies of the screen (0 means 1) into zeb_multi_head_attributes.
void zebxi_set_multihead_attributes_from_handle(int handle);
// The display's number of screens and the array of handles 1 to n (owned by this module).
int zebxi_multih_get_num_screens();
int* zebxi_multih_get_screen_handles();
// Releases every screen's contexts, palettes and attribute copies at application close.
void zebxi_multihead_free();

}  // namespace zeb
