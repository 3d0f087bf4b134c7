// What the attribute table records about the screen in use.
#pragma once

namespace zeb {

struct ScreenFacts {
    int depth;
    int width;  // pixels
    int height;
    int width_mm;
    int height_mm;
    int visual_class;          // of the root visual, X's StaticGray (0) to DirectColor (5)
    int colormap_size;         // entries of the root visual's colormap
    unsigned long background;  // the top shell's background pixel
};

// Describes the screen in use (the current screen in multi-screen mode); false without a
// display, and the facts are then untouched.
bool describe_current_screen(ScreenFacts& facts);

}  // namespace zeb
