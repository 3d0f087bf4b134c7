// The bookmarks dialog.
#pragma once

#include "help/viewer/records.h"

namespace zeb::help {

// Runs the bookmarks dialog of the topic window modally; the choice, if any, goes into the
// request. False when the dialog cannot be created.
bool helpg_goto_bookmark(HelpInfo* info, WINDOW window, RenderRequest* request);

}  // namespace zeb::help
