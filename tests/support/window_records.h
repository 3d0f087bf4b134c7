// Window records for tests, made without a window system: zeroed toolkit memory holding the
// fields that the portable core reads, registered as the window constructor registers them.
#pragma once

#include "core/window/record.h"

namespace zeb::test {

// A new registered record of that kind and type. Free it with destroy_window, or leave it to
// the registry's teardown.
WINDOW make_window(long kind, int type, WINDOW parent = nullptr);
// Takes the record out of the registry and the live set and frees it.
void destroy_window(WINDOW win);

}  // namespace zeb::test
