// The window manager's decoration sizes, measured on the first windows that are placed, and
// the height of the task window's menu bar.
#pragma once

#include "zeb/types.h"

extern "C" {

extern long MWM_RESIZE_WIDTH;  // resize frame, each side; 10 until measured
extern long MWM_BORDER_WIDTH;  // border of windows that cannot be resized; 5
extern long MWM_TITLE_HEIGHT;  // title bar; 18
extern long task_menu_height;  // 0 until the task window has its menu bar
}

namespace zeb {

// Measures the frame that the window manager put around a mapped top-level or task window:
// the resize width when the window can be resized, else the border width, and the title
// height. Each is measured once per process; other windows and known sizes are left alone.
void zebxi_get_WM_decoration_sizes(WINDOW win);
// Whether the width that a window of this resizability needs has been measured.
bool decoration_known(bool resizable);

// Where a placed top-level window's shell goes so that its client area lands at the
// position asked for.
struct ShellPosition {
    int x;
    int y;
};
ShellPosition placed_shell_position(const RECT& outer, bool resizable, bool with_menubar,
                                    bool titled);

}  // namespace zeb
