// The copy window of a topic window and copying a topic's text to the clipboard.
#pragma once

#include "help/viewer/records.h"

namespace zeb::help {

// Opens the copy window of the topic window, or brings it forward when it is open with the
// window's present line-break setting.
void helpg_open_copy_window(HelpInfo* info, PerWindow* pw);
// Destroys the copy window of the topic window, if it has one.
void helpg_close_copy_window(HelpInfo* info, PerWindow* pw);
// Puts the whole topic's plain text on the clipboard, with a newline at each line end when
// line_breaks is set. Failures are shown in message boxes.
void helpg_copy_topic(HelpInfo* info, PerWindow* pw, bool line_breaks);

}  // namespace zeb::help
