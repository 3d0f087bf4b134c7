// Scrolling a topic by line, page, position and to either end; the keyboard caret on one link;
// and the link under the pointer.
#pragma once

#include "help/viewer/layout/box.h"
#include "help/viewer/records.h"

namespace zeb::help {

enum HelpScrollCode : int {
    kScrollLineUp = 1,
    kScrollLineDown = 2,
    kScrollPageUp = 3,
    kScrollPageDown = 4,
    kScrollToPosition = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
};

// Caret moves: 8 or 10 to the previous link, 9 or 11 to the next.
constexpr int kCaretPrevious = 10;
constexpr int kCaretNext = 11;

// The first element of the line that starts with the element's top.
Tangle* hlp_leftmost_tangle(Tangle* element);
// Whether the line of the element holds a picture; *height is the tallest picture's height,
// or the element's own height when there is none.
bool hlp_partial_scroll(Tangle* element, int* height);
// The line at a layout position (-1: the end) and the scroll offset inside its picture.
Tangle* hlp_find_pos_tangle(PerWindow* pw, int position, int* offset);

// The content height: the last sentinel's top and height.
int content_height(const PerWindow* pw);

// Where a scroll puts the view, and how the window follows.
struct ScrollPlan {
    bool moves;     // the view changes
    Tangle* first;  // the new first visible element
    int offset;     // the new scroll offset
    int shift;      // pixels the contents move down (negative: up)
    bool redraw;    // the whole area is invalidated instead
    bool clear_caret;
};
// The plan of a scroll code for a drawing area of the height.
ScrollPlan plan_scroll(PerWindow* pw, int code, int position, int area_height);

// Scrolls the window; 1 when it scrolled. Refused while another scroll runs.
int help_scroll_window(HelpInfo* info, WINDOW window, int code, int position);
int scroll_view(HelpInfo* info, PerWindow* pw, int code, int position);

// Moves the caret to the previous or next link; keeps it when there is none.
void help_move_caret(HelpInfo* info, WINDOW window, int code);
void move_caret(HelpInfo* info, PerWindow* pw, int code);

// The link under a point of the drawing area, or NULL; the point's top becomes a layout
// position.
Tangle* helpi_hit_test(HelpInfo* info, PerWindow* pw, Point* point);

// Moves the pixels of the drawing area down by the shift (up when negative).
void hlp_bitblt(PerWindow* pw, int shift, Box area);

}  // namespace zeb::help
