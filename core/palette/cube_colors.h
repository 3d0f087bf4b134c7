// The two fixed colour sets that palettes and images fall back on.
#pragma once

#include <array>

#include "zeb/types.h"

namespace zeb {

// Sixteen colours: white, black, three greys, then the hues of a small desktop.
extern const std::array<COLOR, 16> kCube16;
// 256 colours in the order that indexed images expect. The set repeats some colours (the
// dark greens at 68, 80 and 92, for one) and so lacks some colours of a full cube.
extern const std::array<COLOR, 256> kCube256;

}  // namespace zeb
