// What copying a pixmap rectangle into a window draws, worked out before anything is drawn.
#pragma once

#include <optional>

#include "native/pixmap/scale.h"
#include "zeb/types.h"

namespace zeb {

struct CopyPlan {
    RECT visible;  // the part of the destination inside the client rectangle
    AxisMap horizontal;
    AxisMap vertical;
};

// The rectangles as given, with a mirror along each axis on which exactly one of them runs
// backwards; nothing when the visible part or the source is empty. The caller's rectangles are
// left as they are.
std::optional<CopyPlan> plan_copy(const RECT& destination, const RECT& source, const RECT& client);

// The visible part as a new direct image, scaled and mirrored from the pixmap on the current
// screen, whose default palette reads its pixels. The caller destroys it; NULL when the scaled
// copy or the image cannot be made.
IMAGE pixmap_part_image(XResourceId pixmap, const CopyPlan& plan);

}  // namespace zeb
