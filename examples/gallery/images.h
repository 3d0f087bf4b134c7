// The gallery's images section: images scaled and mirrored, a pixmap window, a picture and its
// window dump, and the application's icons.
#pragma once

#include "zeb/types.h"

// Adds the images panel to the gallery window and returns it.
WINDOW images_section(WINDOW gallery);
