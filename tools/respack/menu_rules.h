// What holds across the menus of a whole description, checked once every file is read.
#pragma once

#include <optional>

#include "tools/respack/diagnostics.h"
#include "tools/respack/model.h"

namespace respack {

// The accelerator table that menus made from the resource data take their keys from.
constexpr std::uint16_t kMenuAccelerators = 9001;

// Checks the menu bars, gives each separator a tag of its own and gathers the items' keys into
// the accelerator table 9001 (after the entries it defines itself). With required_bar, that
// menu bar must exist, else the fault is reported at requirement: an application cannot start
// without its task window's bar.
void settle_menus(Description& description, std::optional<std::uint16_t> required_bar,
                  const Origin& requirement, Diagnostics& diagnostics);

}  // namespace respack
