// What the image targets do with an image a reader made: every pixel is read, so that a
// reader which made its image smaller than it says is caught, and the image is freed.
#pragma once

#include "zeb/types.h"

namespace zeb::fuzz {

// NULL is ignored.
void check_and_destroy(IMAGE image);

}  // namespace zeb::fuzz
