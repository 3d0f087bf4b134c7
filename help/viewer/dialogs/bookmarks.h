// The bookmarks dialog of a topic window.
#pragma once

#include <zeb/event.h>

#include "help/viewer/dialogs/dialog_context.h"

namespace zeb::help {

constexpr long kBookmarksDialogResource = 29503;

// Runs the bookmarks dialog of the topic window modally; the choice, if any, goes into the
// request. False when the dialog cannot be created.
bool helpg_goto_bookmark(HelpInfo* info, WINDOW window, RenderRequest* request);

// The bookmarks dialog's handler; its application data is a DialogContext.
long hlp_goto_eh(WINDOW dialog, EVENT* event);

}  // namespace zeb::help
