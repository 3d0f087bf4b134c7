// The per-window state of a help window.
#pragma once

#include "help/viewer/records.h"

namespace zeb::help {

// The state of a help window, or NULL when the window has none (or it is no longer valid).
PerWindow* helpg_get_perwindow(HelpInfo* info, WINDOW window);
// The position of the current history node, the first real node counting 1; 0 when the
// history is empty or the current node is a sentinel.
int helpi_topic_thread_pos(HelpInfo* info, PerWindow* pw);
// Whether the bookmark list holds the topic.
int helpi_is_marked(HelpInfo* info, PerWindow* pw, long topic);

}  // namespace zeb::help
