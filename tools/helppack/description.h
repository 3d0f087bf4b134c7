// Reading a help description, a TOML file:
//
//   title = "Gallery manual"        the file's title
//   version = 200                   optional: 200, or 100 for the older topic lines
//   [[font]]   code = "A"   spec = "helvetica,12,bold"
//   [[topic]]  id = 32000   title = "Contents"   body = """markup"""
//              keywords = ["start"]   next = 32001   previous = 0   kind = 0   (optional)
#pragma once

#include <optional>
#include <string>

#include "tools/helppack/model.h"

namespace helppack {

// The help file described, its topics sorted by id; nothing when the diagnostics got errors.
std::optional<HelpFile> read_description(const std::string& path, Diagnostics& diagnostics);

}  // namespace helppack
