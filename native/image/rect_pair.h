// The two rectangles of an image transfer, source and destination, which may run backwards.
#pragma once

#include <algorithm>
#include <utility>

#include "zeb/types.h"

namespace zeb {

// Turns the leading rectangle forwards along each axis on which it runs backwards, turning
// the other one with it: a mirror stays a mirror, now carried by the other rectangle.
inline void turn_forwards(RECT& lead, RECT& other)
{
    if (lead.bottom < lead.top) {
        std::swap(lead.top, lead.bottom);
        std::swap(other.top, other.bottom);
    }
    if (lead.right < lead.left) {
        std::swap(lead.left, lead.right);
        std::swap(other.left, other.right);
    }
}

// The part of a forward rectangle that lies within 0, 0, width, height; empty when none does.
inline RECT within(const RECT& r, int width, int height)
{
    return RECT{std::max<short>(r.top, 0), std::max<short>(r.left, 0),
                static_cast<short>(std::min<int>(r.bottom, height)),
                static_cast<short>(std::min<int>(r.right, width))};
}

}  // namespace zeb
