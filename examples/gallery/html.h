// The gallery's HTML section: a small page from the gallery's folder in an HTML view.
#pragma once

#include "zeb/types.h"

// Adds the HTML panel to the gallery window and returns it.
WINDOW html_section(WINDOW gallery);
