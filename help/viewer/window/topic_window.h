// The topic windows of a help file and its pop-up: making and reusing them, tearing them down,
// placing the pop-up beside its link, and carrying out render requests.
#pragma once

#include "help/viewer/layout/box.h"
#include "help/viewer/records.h"

namespace zeb::help {

// The topic window to use for a new display: the reusable one, or a new one with its state.
// NULL on failure (reported). A NULL info is problem 29240.
WINDOW help_create_topic_window(HelpInfo* info);

// Destroys every topic window of the file, frees their list and destroys the pop-up.
void help_close_all_windows(HelpInfo* info);

// Frees the state of a help window whose E_DESTROY is being handled; for a topic window, also
// closes the pop-up that it owns. A NULL info is problem 29242.
void cleanup_window(HelpInfo* info, WINDOW window);

// Carries out a render request for the window; always 0.
int render_event(HelpInfo* info, WINDOW window, RenderRequest* request);

// The top-left corner on the screen of a pop-up of the size for a link at the position (in
// screen-window coordinates) of the size.
Point helpi_calc_popup_loc(HelpInfo* info, Point hit, Box hit_size, Box popup);

// Records the clicked link's place in screen-window coordinates from its layout position.
void helpi_set_hitloc(HelpInfo* info, PerWindow* pw, Point position, Box size);

// Whether the help file of the info is still open: its handle is live and its own.
bool helpinfo_is_live(const HelpInfo* info);

// Maps a help menu tag of the window to a request: a topic to show (code 2) or object-click
// mode entered on the window (code 12). 1 when the tag is one of the help menu's, else 0 with
// the request untouched.
int helpi_map_tag_to_disp(HelpInfo* info, WINDOW window, short tag, RenderRequest* request);

}  // namespace zeb::help
