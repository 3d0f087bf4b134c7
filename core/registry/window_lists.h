// String lists of registered windows, with the source of their titles given by the caller.
#pragma once

#include "zeb/registry.h"

namespace zeb {

// Reads a window's title as zebk_vobj_get_title does.
using TitleReader = char* (*)(WINDOW win, char* buffer, long size);

SLIST list_windows(ANY_PREDICATE predicate, long data, bool titles, TitleReader read_title);
SLIST list_children(WINDOW parent, bool titles, TitleReader read_title);

}  // namespace zeb
