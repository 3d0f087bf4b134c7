// Telling double clicks from single ones.
#pragma once

namespace zeb {

// A press or release as the double-click rule sees it.
struct Click {
    unsigned long time;  // X server time, milliseconds
    int x;
    int y;
    unsigned int button;   // X button
    unsigned long window;  // X window the event was reported to
};

// Where the last click stands. The state survives across windows; a press in another window
// starts a new click.
struct ClickState {
    enum Phase { idle, pressed, released } phase = idle;
    Click first{};  // the press that began the click
};

// A press within the interval after the first press of a released click, at most 5 pixels
// away in each direction, of the same button in the same X window is a double click, and
// the state goes back to idle; any other press begins a new click. Events of the trapping
// window's client window (0 for none) count as the first press's window.
bool press_is_double(ClickState& state, const Click& press, unsigned long interval,
                     unsigned long trap_window);
// A release of the first press's button in its window completes the click.
void note_release(ClickState& state, const Click& release, unsigned long trap_window);

}  // namespace zeb
