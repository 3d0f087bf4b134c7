// The gallery's manual: the help file beside the program, its associations, and the help
// menu that the help library serves.
#pragma once

#include "zeb/types.h"

// Opens the manual; without it the help menu shows nothing.
void open_manual();
void close_manual();
// Gives the window and its controls, made from the window resource, the topics of the
// manual's association file.
void associate_help(WINDOW win, long resource_id);
// Gives the window a topic of its own.
void associate_window(WINDOW win, long topic);
