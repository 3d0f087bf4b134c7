// The fonts of a help file, created and measured once per file.
#pragma once

#include "help/core/help_info.h"

namespace zeb::help {

// Creates and measures every font of the file's font table unless that has been done; sets
// the fonts-mapped flag and the tab width.
void helpv_map_fonts(HelpInfo* info);

}  // namespace zeb::help
