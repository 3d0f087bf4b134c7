// The gallery's drawing section: every pen, brush, draw mode, figure and font family.
#pragma once

#include "zeb/types.h"

// Adds the drawing panel to the gallery window; returns the panel.
WINDOW drawing_section(WINDOW gallery);
// Prints the drawing panel's picture on one page, painted by the code that paints the panel.
void print_drawing();
// Lets the user choose the font of the drawing panel's last sample line.
void choose_drawing_font();
// The draw-tools and colour dialogs: the panel's sample of chosen tools, and its background.
void choose_drawing_tools();
void choose_drawing_background();
