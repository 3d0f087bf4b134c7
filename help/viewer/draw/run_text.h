// Measuring and drawing the bytes of a text element. The toolkit's text calls count
// characters in multibyte mode, while elements count bytes; and a byte that is no character
// of the locale is still one byte of text, shown as '?'.
#pragma once

#include <zeb/types.h>

namespace zeb::help {

// The width of the bytes in the window's font.
int run_width(WINDOW window, const char* text, long bytes);

// Draws the bytes with their baseline at (x, y) in the window's font and tools.
void draw_run(WINDOW window, int x, int y, const char* text, long bytes);

}  // namespace zeb::help
