// The window manager's decoration sizes, measured on the first windows that are placed, and
// the height of the task window's menu bar.
#pragma once

#include "zeb/export.h"

extern "C" {

extern ZEB_API long MWM_RESIZE_WIDTH;  // resize frame, each side; 10 until measured
extern ZEB_API long MWM_BORDER_WIDTH;  // border of windows that cannot be resized; 5
extern ZEB_API long MWM_TITLE_HEIGHT;  // title bar; 18
extern ZEB_API long task_menu_height;  // 0 until the task window has its menu bar
}
