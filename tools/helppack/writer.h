// The bytes of a help file.
#pragma once

#include <optional>
#include <string>

#include "tools/helppack/model.h"

namespace helppack {

// The help file, or the reason it cannot be written (it would outgrow its 8-digit fields).
std::optional<std::string> write_help_file(const HelpFile& help, std::string& reason);

}  // namespace helppack
