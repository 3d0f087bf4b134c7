// The notebook control.
#pragma once

#include "zeb/types.h"
#include "zeb/windef.h"

namespace zeb {

// Builds the notebook of a definition entry in the parent with its colours; the notebook's
// window, or NULL.
WINDOW zebxi_notebook_create_def(const win_def* def, WINDOW parent, void* app_data);

}  // namespace zeb
