// Questions about a widget that need the display.
#pragma once

#include "core/window/record.h"

namespace zeb {

// A colour as the X server gives it, 16 bits per channel.
struct Rgb16 {
    unsigned short red;
    unsigned short green;
    unsigned short blue;
};

// The X window of a widget; 0 for NULL or a widget that is not realised.
XResourceId widget_window(WidgetRef widget);
// The colour of the widget's background pixel in the colormap of its window; false for NULL,
// an unrealised widget or without a display.
bool widget_background(WidgetRef widget, Rgb16& color);

}  // namespace zeb
