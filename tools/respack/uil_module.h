// The UIL module that uil compiles into the application's UID file.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "tools/respack/blocks.h"
#include "tools/respack/model.h"

namespace respack {

// Writes the whole module: the names the toolkit registers with Mrm, the strings, the blocks
// of the resource data, the icons, the menu bars and the included UIL files.
void write_module(std::ostream& out, const Description& description,
                  const std::vector<std::uint8_t>& data, const BlockPlan& plan);

// One menu bar "ZEB_MB_<id>" with its pull-downs; keys gives the items' accelerators.
void write_menu_bar(std::ostream& out, const Menu& menu, const AcceleratorTable* keys);

}  // namespace respack
