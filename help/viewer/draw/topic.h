// Installing a topic in a help window, laying it out again, and the place in it that the
// history keeps.
#pragma once

#include <string_view>

#include "help/viewer/records.h"

namespace zeb::help {

// Shows a topic in a help window: copies the body (pictures converted), keeps topic id, title
// and sequence links, lays the body out, restores the place when one is given and shows the
// window. A NULL info, title or body is reported (0x00210000); a failed copy shows nothing.
void help_draw_topic(HelpInfo* info, WINDOW window, long line_offset, long topic, const char* title,
                     long next, long previous, long reserved1, long reserved2,
                     std::string_view body, const HistoryPlace* place);

// Inserts markup into the shown body before the first element whose line number is at least
// `line` (at the end for -1) and lays the whole body out again; a window without a body starts
// a new topic with the markup. The view goes back to the top. FALSE when nothing was inserted.
bool help_insert_topic(HelpInfo* info, WINDOW window, const char* markup, int line);
bool insert_markup(HelpInfo* info, PerWindow* pw, const char* markup, int line);

// Frees the layout, lays the body out again and restores the place (none: the top).
void helpi_begin_redraw(HelpInfo* info, PerWindow* pw, const HistoryPlace* place);

// The window's place: scroll offset, topic and the body offset of the first visible element.
void hlp_save_place(const PerWindow* pw, HistoryPlace* place);

// Puts the view at the top, or at the saved place when the content is taller than the area.
void hlp_init_position(PerWindow* pw, const HistoryPlace* place, int area_height);

}  // namespace zeb::help
