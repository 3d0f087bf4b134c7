// The notebook control: a strip of tabs over a raised page, drawn by the toolkit on a plain
// child window, with the model of its tabs and pages kept in the window.
#pragma once

#include "core/window/record.h"
#include "zeb/notebk.h"
#include "zeb/types.h"
#include "zeb/windef.h"

namespace zeb {

// Hit codes of the strip besides tab indexes.
constexpr short kHitLeftArrow = -1;
constexpr short kHitRightArrow = -2;
constexpr short kHitTornPiece = -3;  // the piece of the tab before the first visible one
constexpr short kHitPartTab = -4;    // the partly shown last tab
constexpr short kHitNothing = -10;

// Bits of the press state.
constexpr unsigned short kLeftArrowActive = 0x0001;
constexpr unsigned short kRightArrowActive = 0x0002;
constexpr unsigned short kArrowBits = 0x000F;
constexpr unsigned short kPressed = 0x0010;
constexpr unsigned short kRepeating = 0x0100;
constexpr unsigned short kLeftItem = 0x0200;

// What a notebook window keeps beside the common fields of its record.
struct NotebookState {
    NOTEBK_HEAD head;
    short front_tab;  // -1 none
    short front_page;
    short first_visible;  // tabs before it are scrolled out to the left
    unsigned short press;
    short pressed_item;  // a hit code
    short strip_top;
    short strip_height;
    POINT last_pointer;
    long timer;  // -1 none
    int id;
    long flags;  // CTL_FLAG_ after creation
};

// The state of a live notebook window, or NULL.
NotebookState* notebook_state(WINDOW win);

// Builds the notebook of a definition entry in the parent with its colours; the notebook's
// window, or NULL. The definition gets the default font when it has none, and its tab flags
// normalised.
WINDOW zebxi_notebook_create_def(win_def* def, WINDOW parent, void* app_data);

// The notebook's event handler.
long zebxi_notebk_eh(WINDOW win, EVENT* event);

// Draws the whole notebook from its model.
void paint_notebook(WINDOW win);

// Brings the page to the front as the hook does, told whether a mouse press began it.
void bring_to_front(WINDOW win, short tab, short page);

// Set while the last front change came from a mouse press; E_UPDATE clears it.
extern bool front_from_press;

}  // namespace zeb
