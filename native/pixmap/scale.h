// Scaling and mirroring a rectangle of an X pixmap into the part of a destination that shows.
#pragma once

#include <optional>

#include "core/window/record.h"

namespace zeb {

// How one axis of the destination takes its lines from the source. All three ranges are
// normal: start below end. Along a mirrored axis the destination's first line takes the
// source's last one.
struct AxisMap {
    int destination_start;
    int destination_length;
    int source_start;
    int source_length;
    int visible_start;  // the part of the destination that is drawn
    int visible_length;
    bool mirrored;

    // The source line of the visible part's line i: where the line falls in an unclipped draw.
    int source_line(int i) const
    {
        int offset = visible_start - destination_start + i;
        if (mirrored)
            offset = destination_length - 1 - offset;
        return source_start +
               static_cast<int>(static_cast<long>(source_length) * offset / destination_length);
    }
    // Neither scaled nor mirrored: the visible lines are consecutive source lines.
    bool plain() const { return !mirrored && source_length == destination_length; }
};

// Where the visible part's pixels lie: at (x, y) in the pixmap, which is the source itself or a
// new one of the visible part's size that the caller frees.
struct ScaledPart {
    XResourceId pixmap;
    int x;
    int y;
    bool owned;
};

// Builds the visible part from the source pixmap on the current screen, with that screen's copy
// context. Nothing when a pixmap cannot be made.
std::optional<ScaledPart> scale_pixmap(XResourceId source, const AxisMap& horizontal,
                                       const AxisMap& vertical);

}  // namespace zeb
