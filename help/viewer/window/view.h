// A help window's view: building the window with its drawing area and scroll bar, laying the
// children out, and the parts that the layout and the drawing share (the drawing area's size,
// text measuring, invalidating, showing and finishing a drawing).
#pragma once

#include <zeb/attr.h>

#include "help/viewer/layout/box.h"
#include "help/viewer/records.h"

namespace zeb::help {

// Window resources of the viewer.
constexpr long kTopicWindowResource = 29500;
constexpr long kPopupWindowResource = 29580;

// Controls of a topic window.
constexpr int kSearchButton = 29530;
constexpr int kBookmarkButton = 29531;
constexpr int kBookmarksButton = 29532;
constexpr int kBackButton = 29533;
constexpr int kForwardButton = 29534;
constexpr int kScrollBarId = 29535;
constexpr int kStatusText = 29537;
constexpr int kNextButton = 29539;
constexpr int kPreviousButton = 29540;

// Builds a help window from the resource as a child of the parent: the window, its view record
// and, for a topic window, its scroll bar, and the drawing area. The window, or NULL after
// problem 300 with nothing left behind (the state keeps no view).
WINDOW helpgi_new_window(HelpInfo* info, PerWindow* pw, WINDOW parent, long resource_id);

// Lays the children out for a client size. A size below the minimum enlarges the window
// instead (its size change lays out again). With no_move the areas are only computed.
void helpgi_calc_child_coords(HelpInfo* info, PerWindow* pw, int width, int height, bool no_move);

// Reads a link style "text colour, background colour, underline" into the look; empty or
// unknown fields change nothing. Without a colour display only black and white are taken.
void set_link_attrs(const char* text, LinkLook* look, bool colors);
// A colour name of the viewer's table, in any case, or a number (when the text starts with
// '0', as "0x00RRGGBB"). False, with *color untouched, for anything else.
bool decode_color(const char* text, COLOR* color);

// The colours of a scheme: text, background, link text, link background, separator.
struct ColorScheme {
    COLOR text;
    COLOR back;
    COLOR link_text;
    COLOR link_back;
    COLOR separator;
};
// The scheme in use: 0, or 6 on a display without colour.
const ColorScheme& help_color_scheme();

// The size of a help window's drawing area, or of the screen window when the window is no
// help window (NULL included).
Box helpg_get_win_size(HelpInfo* info, WINDOW window);
// Text and links: the width of the element's bytes in its font on the drawing window; tab:
// the tab width less its left modulo the tab width; picture: its width; others 0.
int helpg_get_block_width(HelpInfo* info, PerWindow* pw, const Tangle* element);
// Invalidates the rectangle at the position (top, left) of the size in the drawing window,
// the whole drawing window when either is NULL; nothing while drawing is allowed.
void helpg_invalidate_rect(HelpInfo* info, PerWindow* pw, const Point* position, const Box* size);
// Shows a window after a new topic: a topic window with its buttons and menu items matching
// the history, or a pop-up next to the clicked link, holding the pointer. A NULL state is
// reported (0x00210000). Nothing while drawing is allowed.
void helpg_manage_window(HelpInfo* info, PerWindow* pw, long reserved, const char* title);
// Updates the scroll thumb and, outside an update, the status line; then drawing is no
// longer allowed.
void helpg_end_draw(HelpInfo* info, PerWindow* pw);

// Sets the scroll bar from the content height and the drawing area.
void hlp_set_scrollbar(HelpInfo* info, PerWindow* pw);
// Moves the thumb to the view's place, or sets the whole bar when the state asks for a reset.
void hlp_set_scrollthumb(HelpInfo* info, PerWindow* pw);

// Gives the bookmark button the title of its state and sets the menu item's check mark.
void show_bookmark_state(PerWindow* pw, bool marked);

// Flashes a link: its rectangle, one pixel larger on the bottom and right, drawn once in XOR.
void helpgi_explode(PerWindow* pw, ViewRecord* view, const Tangle* element, Box size);

// Closes the help file's pop-up: releases the pointer, destroys it and redraws the link that
// opened it. True when there was one.
bool kill_popup(PerWindow* pw, ViewRecord* view);

// The screen window, parent of every help window.
inline WINDOW screen_window()
{
    return reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WINDOW));
}

// Whether the state's window is being drawn inside an update.
inline bool drawing_allowed(const PerWindow* pw)
{
    return pw->view != nullptr && (pw->view->flags & kViewDrawing) != 0;
}

}  // namespace zeb::help

// Sets the status text of a help window. A NULL text, or a window without a help state, is
// reported (0x00210000). It stays inside the library: no caller outside can name a HelpInfo.
extern "C" void helpg_update_topic_status(zeb::help::HelpInfo* info, WINDOW window,
                                          const char* text);
