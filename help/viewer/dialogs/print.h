// Printing the topic of a help window.
#pragma once

#include <zeb/types.h>

namespace zeb::help {

// The print job of a help window: the data is the window's state. TRUE when it ran.
BOOLEAN helpgi_print(void* pw);

}  // namespace zeb::help
