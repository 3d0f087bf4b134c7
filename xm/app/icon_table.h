// The application's table of icons and cursors, installed once at start-up.
#pragma once

#include "zeb/app.h"

namespace zeb {

// Keeps the table (NULL: none) for the lookups; the first table installed stays.
void zebxi_xres_init(XRES_ENTRY* table);
// The value of the first entry with exactly that name and id; NULL when there is none or no
// table. Icons are looked up as "ICON", cursors as "CURSOR".
void* zebxi_xres_load(const char* name, int id);

}  // namespace zeb
