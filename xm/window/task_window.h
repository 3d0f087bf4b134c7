// The two windows that every application has: the screen window and the task window.
#pragma once

#include "zeb/types.h"

extern "C" {

extern ZEB_API WINDOW xm_screen_win;  // NULL until window initialisation creates it
extern ZEB_API WINDOW xm_task_win;
}
