// The services of the in-process viewer: opening and closing a help file, showing a topic and
// searching.
#pragma once

#include "help/core/help_info.h"

namespace zeb::help {

// Opens the file at info->path and reads its header, fonts and (unless the index stays on
// disk) its topic table. 1 on success; 0 on failure, which reports only a file that is not a
// help file. close_helpfile bears whatever a failed open left.
long open_helpfile(HelpInfo* info);

// Closes the file's windows and frees everything the open built; harmless a second time.
void close_helpfile(HelpInfo* info);

// Shows a topic in the pending window (else the file's topic window), moving in its history
// as the pending move asks.
void display_topic(HelpInfo* info, long topic);

// Opens the keyword search dialog with no preset. Gives NULL.
void* search_topic(HelpInfo* info, long topic, const char* keyword);

}  // namespace zeb::help
