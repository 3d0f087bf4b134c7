// The two windows that every application has: the screen window and the task window.
#pragma once

#include "zeb/types.h"

extern "C" {

extern WINDOW xm_screen_win;  // NULL until window initialisation creates it
extern WINDOW xm_task_win;
}

namespace zeb {

// The least width of the task window's menu bar, from the task window's title.
int task_menu_min_width(const char* title);
// Where the task window's shell goes: centred across the screen at the top.
int task_window_x(int screen_width, int menu_width, int min_width);

}  // namespace zeb
