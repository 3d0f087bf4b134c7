// Driving a modal dialog from inside the toolkit while its caller waits for it: the steps run
// from a toolkit timer, one after another.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display

#include "zeb/types.h"

namespace zeb::test {

// A step answers false while what it waits for has not happened; it is tried again at the
// next tick, and after about five seconds the script fails the test and goes on.
using Step = std::function<bool()>;

// Starts the steps; they run while the toolkit's loop, a modal one too, dispatches events.
void run_steps(std::vector<Step> steps);
// Whether every step has run.
bool steps_done();

// The top-level window or dialog whose title ends in the text, or NULL.
WINDOW window_titled(const char* title);

// The centre of a window's client area, or of a point inside it, on the screen.
struct ScreenPoint {
    int x;
    int y;
};
ScreenPoint on_screen(WINDOW win, int x = -1, int y = -1);
// A real click of the first button at the point, through the observer's connection.
void click_at(_XDisplay* observer, ScreenPoint point);
// The colour on the screen at the point, 0xRRGGBB.
unsigned long color_at(_XDisplay* observer, ScreenPoint point);

}  // namespace zeb::test
