// The services core behind the help interface: the service table that the two help libraries
// fill differently, and the way from a help handle to its HelpInfo.
#pragma once

#include "help/core/help_info.h"
#include "zeb/help.h"

extern "C" {

// The HelpInfo of an open handle, else NULL.
zeb::help::HelpInfo* zebvi_help_get_hpinfo(HELP_HANDLE help);
// A search request with topic 0 and keyword "" on *help; stores 12 in *code.
void helpi_search(HELP_HANDLE* help, long reserved, int* code);
// The event hook of attribute 710: FALSE (consumed) when help took the event, else TRUE.
BOOLEAN help_hook(void* help, WINDOW win, EVENT* event);
}

namespace zeb::help {

// The attached service table, or NULL before zebv_help_initialize.
HelpServices* services();
// Counts a successful open; the count after it.
short count_open();

// The public handle of a handle record, and back.
inline HELP_HANDLE public_handle(HelpHandle* handle)
{
    return reinterpret_cast<HELP_HANDLE>(handle);
}
inline HelpHandle* handle_record(HELP_HANDLE help)
{
    return reinterpret_cast<HelpHandle*>(help);
}

}  // namespace zeb::help
