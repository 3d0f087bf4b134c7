// Windows of the running toolkit drawn on and read back pixel by pixel.
#pragma once

#include <string>
#include <vector>

#include <X11/Xlib.h>

#include "zeb/types.h"

namespace zeb::test {

// A shown document window without a menu bar whose client area is the size; NULL when it
// does not come up.
WINDOW shown_window(const char* title, int width, int height);
// The X window of the window's client area.
Window client_of(WINDOW win);

// The pixel values of the drawable's rectangle from (0, 0), row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned long> values;
    unsigned long at(int x, int y) const
    {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    bool operator==(const Pixels&) const = default;
};
Pixels read_pixels(Drawable drawable, int width, int height);
// How many pixels differ and where the first one is; empty when none does.
std::string differences(const Pixels& seen, const Pixels& expected);

// The pixel that the toolkit gives the colour in the window's palette.
unsigned long pixel_of(WINDOW win, COLOR color);
// Paints the whole client area in one colour through the toolkit.
void fill_window(WINDOW win, COLOR color, int width, int height);

}  // namespace zeb::test
