// What a person sees of an application on the test display: its top-level windows in
// stacking order, found from outside through the observer's connection.
#pragma once

#include <string>
#include <vector>

#include <X11/Xlib.h>

namespace zeb::test {

struct ShownWindow {
    Window frame;   // the child of the root that holds it (the window itself when unmanaged)
    Window client;  // the application's window
    int x, y;       // of the client area, in root coordinates
    int width, height;
    bool popup;      // override-redirect: a menu, a list's drop-down, a tooltip
    bool transient;  // a dialog: WM_TRANSIENT_FOR names its owner
    std::string title;
};

// The viewable windows on the screen, bottom first. Window-manager decorations are not listed.
std::vector<ShownWindow> survey(Display* display, int screen = 0);

// One line for each window, to tell in a failure what was on the screen.
std::string describe(const std::vector<ShownWindow>& shown);

// What a person answers first: the topmost menu, else the topmost dialog, else the topmost
// window not titled so; NULL when there is none.
const ShownWindow* topmost_to_answer(const std::vector<ShownWindow>& shown,
                                     const std::string& title);

// Asks the window to close as the window manager's close button does.
void ask_to_close(Display* display, Window client);

// Closes every window but those titled so, as a person would: a menu with Escape, a window
// with the window manager's close button, and a dialog with Escape, the button after its
// default one or a click on its buttons, which answers a question that Cancel would leave open.
// False when something would not close.
bool close_all_but(Display* display, const std::string& title);

// Writes the screen to a PNG file through xwd and netpbm; false when they fail.
bool save_screenshot(const std::string& display_name, const std::string& path);

}  // namespace zeb::test
