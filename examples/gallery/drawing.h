// The gallery's drawing section: every pen, brush, draw mode, figure and font family.
#pragma once

#include "zeb/types.h"

// Adds the drawing panel to the gallery window; returns the panel.
WINDOW drawing_section(WINDOW gallery);
