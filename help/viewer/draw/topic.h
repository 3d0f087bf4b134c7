// Installing a topic in a help window and keeping its scroll place.
#pragma once

#include <string_view>

#include "help/viewer/records.h"

namespace zeb::help {

// Starts a new body in the window, copies `body` into it (its end counts as the end code),
// lays it out, restores `place` when one is given and shows the window. Title and body stay
// the caller's.
void help_draw_topic(HelpInfo* info, WINDOW window, long line_offset, long topic, const char* title,
                     long next, long previous, long reserved1, long reserved2,
                     std::string_view body, const HistoryPlace* place);

// Stores the window's scroll offset, current topic and the body offset of its first visible
// element into the place.
void hlp_save_place(PerWindow* pw, HistoryPlace* place);

}  // namespace zeb::help
