// The keyword search dialog: topic titles or keywords in a list, and the topics of the chosen
// keyword in a second one.
#pragma once

#include <zeb/event.h>

#include "help/viewer/dialogs/dialog_context.h"

namespace zeb::help {

constexpr long kSearchDialogResource = 29504;

// Runs the search dialog modally. With a request, the choice is copied into it; without one,
// the chosen topic is shown at once in the file's topic window. A dialog that cannot be made
// is problem 301.
void helpg_search(HelpInfo* info, WINDOW window, RenderRequest* request);

// The search dialog's handler; its application data is a DialogContext.
long helpgi_search_eh(WINDOW dialog, EVENT* event);
// Fills the topic list with the titles of the keyword selected in the main list; beeps
// without a selection.
void helpgi_add_to_match_list(WINDOW dialog, HelpList keywords);

}  // namespace zeb::help
