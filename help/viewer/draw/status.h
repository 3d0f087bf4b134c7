// The status line of a topic window: its place in the history and its bookmark.
#pragma once

#include <cstddef>

#include "help/viewer/records.h"

namespace zeb::help {

// Fills a status format into the buffer, cut to its size and always closed: "%d" takes the
// numbers in turn, "%c" the mark, "%%" is a '%'; any other directive is copied as it stands,
// so a string resource never reads what it was not given.
void format_status(char* buffer, std::size_t size, const char* format, const long* numbers,
                   int count, char mark);

// The status text: the topic's position in the history and the history's size (string 31348)
// and its bookmark mark (string 31350), joined by two spaces in a buffer of the viewer.
const char* helpi_get_std_help_info(HelpInfo* info, PerWindow* pw);

}  // namespace zeb::help
