// Toolkit windows on a private X server, built as window creation builds them, with every
// event their handlers receive recorded in order.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <X11/Intrinsic.h>

#include "core/window/record.h"
#include "tests/support/gui/xserver.h"

namespace zeb::test {

struct Received {
    WINDOW win;
    EVENT event;
};

struct Point {
    int x;
    int y;
};

class InputScene {
public:
    InputScene();
    ~InputScene();
    InputScene(const InputScene&) = delete;
    InputScene& operator=(const InputScene&) = delete;

    // The harness's connection, through which XTest input is made.
    Display* input() const { return server_.display(); }
    // The application's connection.
    Display* display() const { return display_; }
    WINDOW task() const { return task_; }

    // A top-level window with a client area of that size, shown and viewable; up to four lie
    // side by side.
    WINDOW top_level(const char* title, int width = 300, int height = 200);
    // A child window at the outer rectangle in the parent's client area.
    WINDOW child(WINDOW parent, RECT outer);
    // A push button at (x, y) in the window's client area.
    WINDOW push_button(WINDOW parent, int x, int y);
    // Makes a window insensitive as disabling does.
    static void disable(WINDOW win);

    // Runs main-loop steps until the condition holds; false at the deadline.
    bool run_until(const std::function<bool()>& condition,
                   std::chrono::milliseconds deadline = std::chrono::milliseconds(8000));
    // Runs main-loop steps for a while, to see that something does not come.
    void run_for(std::chrono::milliseconds time);

    // The root position of a point of a window's client area.
    Point on_screen(WINDOW win, int x, int y) const;
    void move_to(WINDOW win, int x, int y) const;

    std::vector<Received> events;
    // The events of that type (all types for -1) the window received, oldest first.
    std::vector<EVENT> of(WINDOW win, int type = -1) const;
    int count(WINDOW win, int type) const { return static_cast<int>(of(win, type).size()); }

private:
    void step();
    static WINDOW new_record(long kind, int type, WINDOW parent);

    XServer server_;
    XtAppContext app_ = nullptr;
    Display* display_ = nullptr;
    WINDOW task_ = nullptr;
    int windows_shown_ = 0;
};

// The modifier mask on which the server keeps NumLock; 0 when no key carries it.
long numlock_modifier(Display* display);

}  // namespace zeb::test
