// Where the parts of a notebook lie: the tab strip, each visible tab, the arrows and the page.
#pragma once

#include "core/memory/allocator.h"
#include "native/notebook/notebook.h"

namespace zeb::notebook_layout {

constexpr int kArrowSize = 19;
constexpr int kTornPiece = 20;

struct TabBox {
    short index;
    int x;
    int width;
    bool torn;  // a zigzag right edge: the tab goes on beyond the strip
};

struct Layout {
    int width = 0;  // the client area
    int height = 0;
    int text_height = 0;
    int ascent = 0;
    int descent = 0;
    int image_width = 0;
    int image_height = 0;
    int band = 0;  // max(image height, text height)
    bool bottom = false;
    int strip_top = 0;
    int strip_height = 0;
    int page_top = 0;
    int page_bottom = 0;
    bool scrolled = false;
    bool arrows = false;
    bool left_active = false;
    bool right_active = false;
    Vector<TabBox> tabs;  // the tabs drawn, in order
};

// Lays the notebook out from its model and font; false when memory fails.
bool lay_out(WINDOW win, const NotebookState& s, Layout& l);

// The item at the point: a tab index or a hit code.
short hit_test(const WindowRecord& w, const NotebookState& s, const Layout& layout, POINT at);

// The face rectangle in the notebook's client coordinates.
RECT face_rect(const Layout& layout);

// The rectangle of a drawn tab, with room for the raised front tab; empty when not drawn.
RECT tab_rect(const Layout& layout, short tab);

// The strip that scrolling repaints.
RECT strip_rect(const Layout& layout);

}  // namespace zeb::notebook_layout
