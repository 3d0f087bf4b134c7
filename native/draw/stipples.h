// The grey stipples of one-bit screens.
#pragma once

#include "native/draw/gc.h"

namespace zeb {

// The three grey stipples, made on the root window of the X screen whatever its depth.
Stipples make_gray_stipples(int screen);

}  // namespace zeb
