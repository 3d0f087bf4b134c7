// How pens and brushes show colours on a one-bit screen: black, white, or one of three greys
// drawn as a stipple or a dash pattern.
#pragma once

#include "native/draw/gc.h"

namespace zeb {

enum class Grey { black, dark, medium, light, white };

// The shade that stands for the window's colour.
Grey one_bit_grey(WINDOW win, COLOR color);
// The current screen's stipple of a grey; 0 for black and white, or when there is none.
XResourceId stipple_of(Grey grey);
// The background behind a stippled foreground: white, or black behind white.
unsigned long background_for(unsigned long foreground);

}  // namespace zeb
