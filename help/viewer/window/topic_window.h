// The topic windows of a help file and its pop-up.
#pragma once

#include "help/core/help_info.h"

namespace zeb::help {

// The topic window to use for a new display: the reusable one, or a new one with its state.
// NULL on failure.
WINDOW help_create_topic_window(HelpInfo* info);

// Destroys every topic window of the file, frees their list and destroys the pop-up.
void help_close_all_windows(HelpInfo* info);

}  // namespace zeb::help
