// Rectangle arithmetic in signed 16-bit coordinates; right and bottom are exclusive.
#include "zeb/rect.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr short kMax = std::numeric_limits<short>::max();

// The sum is formed in int and then cut to 16 bits, so it wraps: 32767 plus 1 gives -32768.
// Callers pass a negated edge or extent as an int, which lets even -(-32768) through unharmed.
constexpr short sum(short a, int b)
{
    return static_cast<short>(a + b);
}

// Gives a zero extent one pixel, from far edge to near edge when the far edge cannot move.
constexpr void widen(short& near_edge, short& far_edge)
{
    // Edges 5 and 5 become 5 and 6, while 32767 and 32767 become 32766 and 32767.
    if (near_edge != far_edge)
        return;
    if (far_edge < kMax)
        ++far_edge;
    else
        --near_edge;
}

}  // namespace

extern "C" {

ZEB_API RECT* zebv_rect_set(RECT* rect, short left, short top, short right, short bottom)
{
    // RECT holds top, left, bottom, right, an order that differs from the parameters, so the
    // braces must not follow the signature.
    if (rect != nullptr)
        *rect = RECT{top, left, bottom, right};
    return rect;
}

ZEB_API short zebv_rect_get_width(const RECT* rect)
{
    return rect != nullptr ? sum(rect->right, -rect->left) : 0;
}

ZEB_API short zebv_rect_get_height(const RECT* rect)
{
    return rect != nullptr ? sum(rect->bottom, -rect->top) : 0;
}

ZEB_API POINT* zebv_rect_get_pos(const RECT* rect, POINT* point)
{
    if (rect != nullptr && point != nullptr)
        *point = POINT{rect->top, rect->left};
    return point;
}

ZEB_API BOOLEAN zebv_rect_set_pos(RECT* rect, POINT point)
{
    if (rect == nullptr)
        return FALSE;
    // Both extents are taken before the rectangle is overwritten. Wrapping cancels out: a width of
    // 2000 moved to left 32000 puts right at -31536, and the width still comes out as 2000.
    const short width = zebv_rect_get_width(rect);
    const short height = zebv_rect_get_height(rect);
    *rect = RECT{point.v, point.h, sum(point.v, height), sum(point.h, width)};
    return TRUE;
}

ZEB_API BOOLEAN zebv_rect_set_width(RECT* rect, short width)
{
    if (rect == nullptr)
        return FALSE;
    rect->right = sum(rect->left, width);
    return TRUE;
}

ZEB_API BOOLEAN zebv_rect_set_height(RECT* rect, short height)
{
    if (rect == nullptr)
        return FALSE;
    rect->bottom = sum(rect->top, height);
    return TRUE;
}

ZEB_API BOOLEAN zebv_rect_set_empty(RECT* rect)
{
    // The far edges move onto the near ones, so the top left corner stays where it was. A null
    // rectangle fails in the first call.
    return zebv_rect_set_width(rect, 0) != FALSE && zebv_rect_set_height(rect, 0) != FALSE ? TRUE
                                                                                           : FALSE;
}

ZEB_API RECT* zebv_rect_offset(RECT* rect, short dh, short dv)
{
    if (rect != nullptr)
        *rect = RECT{sum(rect->top, dv), sum(rect->left, dh), sum(rect->bottom, dv),
                     sum(rect->right, dh)};
    return rect;
}

ZEB_API BOOLEAN zebv_rect_has_point(const RECT* rect, POINT point)
{
    if (rect == nullptr)
        return FALSE;
    const bool across = rect->left <= point.h && point.h < rect->right;
    const bool down = rect->top <= point.v && point.v < rect->bottom;
    return across && down ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebv_rect_is_empty(const RECT* rect)
{
    if (rect == nullptr)
        return TRUE;
    // Only equal edges count as empty here; a rectangle whose right lies left of its left is
    // reported as not empty.
    return rect->right == rect->left || rect->bottom == rect->top ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebv_rect_intersect(RECT* result, const RECT* a, const RECT* b)
{
    if (a == nullptr || b == nullptr)
        return FALSE;
    // Computed whole before it is stored: the result may be one of the operands.
    const RECT overlap{std::max(a->top, b->top), std::max(a->left, b->left),
                       std::min(a->bottom, b->bottom), std::min(a->right, b->right)};
    // The overlap is stored even when there is none: 0 to 10 against 20 to 30 leaves left 20 and
    // right 10. A null result just asks the question.
    if (result != nullptr)
        *result = overlap;
    return overlap.left < overlap.right && overlap.top < overlap.bottom ? TRUE : FALSE;
}

ZEB_API RECT* zebv_rect_repair(RECT* rect)
{
    if (rect == nullptr)
        return nullptr;
    // Swapping comes before widening, which acts on equal edges alone. Afterwards left < right and
    // top < bottom hold, the condition that definition arrays are tested for.
    if (rect->left > rect->right)
        std::swap(rect->left, rect->right);
    if (rect->top > rect->bottom)
        std::swap(rect->top, rect->bottom);
    widen(rect->left, rect->right);
    widen(rect->top, rect->bottom);
    return rect;
}

ZEB_API RECT* zebv_rect_repair_ptr(const RECT* source, RECT* destination)
{
    // With no source the destination is returned as it was, neither filled nor repaired.
    if (source == nullptr || destination == nullptr)
        return destination;
    *destination = *source;
    return zebv_rect_repair(destination);
}

}  // extern "C"
