// The X function of each draw mode.
#pragma once

#include <iterator>

#include <X11/X.h>

#include "zeb/tools.h"

namespace zeb {

// Indexed by DRAW_MODE_; DRAW_MODE_OR_2 is the same function as DRAW_MODE_OR.
inline constexpr int kXFunctions[] = {
    GXcopy,          // DRAW_MODE_COPY
    GXand,           // DRAW_MODE_AND
    GXxor,           // DRAW_MODE_XOR
    GXor,            // DRAW_MODE_OR
    GXcopyInverted,  // DRAW_MODE_NOT_COPY
    GXandInverted,   // DRAW_MODE_AND_NOT
    GXequiv,         // DRAW_MODE_EQUIV
    GXor,            // DRAW_MODE_OR_2
};
static_assert(std::size(kXFunctions) == DRAW_MODE_OR_2 + 1);

// The X function of a draw mode; GXcopy for a value that is not a mode.
int x_function(int mode);

}  // namespace zeb
