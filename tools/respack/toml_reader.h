// Reading description files written in TOML.
#pragma once

#include <string>

#include "tools/respack/diagnostics.h"
#include "tools/respack/model.h"

namespace respack {

// Reads one description and appends its resources to description. Every fault found is
// reported; false when there was one.
bool read_description(const std::string& path, Description& description, Diagnostics& diagnostics);

}  // namespace respack
