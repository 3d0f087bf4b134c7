// The keyword search dialog.
#pragma once

#include "help/viewer/records.h"

namespace zeb::help {

// Runs the search dialog modally. With a request, the choice is copied into it; without one,
// the chosen topic is shown at once.
void helpg_search(HelpInfo* info, WINDOW window, RenderRequest* request);

}  // namespace zeb::help
