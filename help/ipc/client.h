// The help services of the viewer-process library: each request is a message to a running
// viewer, which the client starts when none answers.
#pragma once

#include "help/core/help_info.h"
#include "help/ipc/message.h"

// The service table's display, search and close: requests 15, 16 and 13.
void hlp_display_topic(zeb::help::HelpInfo* info, long topic);
void* hlp_search_topic(zeb::help::HelpInfo* info, long topic, const char* keyword);
void hlp_close(zeb::help::HelpInfo* info);

// Delivers a request about the info's help file, starting the viewer when none answers. The
// viewer always hears which file first (request 14). topic is the display request's topic, 0
// for the others.
void send_msg(zeb::help::HelpInfo* info, zeb::help::ipc::Request request, long topic);
