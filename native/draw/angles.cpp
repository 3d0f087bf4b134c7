/*
 * Turns rectangles and points into the boxes, centres and angles that X arc drawing takes. A
 * rectangle passes through outline_box and oval_of, and the resulting Oval feeds angle_toward and
 * rim_toward; arc_angles combines two angle_toward results. Nothing is kept between calls.
 */
#include "native/draw/angles.h"

#include <algorithm>
#include <cmath>

namespace zeb {
namespace {

constexpr float kNearCentre = 0.05F;
constexpr float kDegreesPerRadian = 57.29578F;

}  // namespace

Box outline_box(const RECT& rect)
{
    // The right and bottom edges are exclusive: left 10 and right 20 give width 9. Empty or
    // reversed rectangles give 0.
    return Box{rect.left, rect.top, std::max(rect.right - rect.left - 1, 0),
               std::max(rect.bottom - rect.top - 1, 0)};
}

int round_half_away(double value)
{
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}

Oval oval_of(const Box& box)
{
    const float rx = static_cast<float>(box.width) / 2;
    const float ry = static_cast<float>(box.height) / 2;
    return Oval{static_cast<float>(box.left) + rx, static_cast<float>(box.top) + ry, rx, ry};
}

float angle_toward(const Oval& oval, int x, int y)
{
    const float dx = static_cast<float>(x) - oval.cx;
    // Screen y grows downward; angles grow counter-clockwise.
    const float dy = -(static_cast<float>(y) - oval.cy);
    const bool on_vertical = std::fabs(dx) < kNearCentre;
    const bool on_horizontal = std::fabs(dy) < kNearCentre;
    if (on_vertical && on_horizontal)
        return 360;
    if (on_vertical)
        return dy >= 0 ? 90 : 270;
    if (on_horizontal)
        return dx >= 0 ? 0 : 180;
    // Dividing by the radii maps the oval to a circle: with radii 20 and 10, a point 20 right and
    // 10 up gives 45 degrees.
    float angle = std::atan2(dy / oval.ry, dx / oval.rx) * kDegreesPerRadian;
    if (angle < 0)
        angle += 360;
    return angle;
}

ArcAngles arc_angles(const Oval& oval, int start_x, int start_y, int stop_x, int stop_y)
{
    const float start = angle_toward(oval, start_x, start_y);
    const float stop = angle_toward(oval, stop_x, stop_y);
    // Wraps past 0: start 300 and stop 30 give 360 - 270 = 90, or 5760 in X units. Equal angles
    // give 0.
    const float extent = stop >= start ? stop - start : 360 - (start - stop);
    return ArcAngles{round_half_away(start * 64), round_half_away(extent * 64)};
}

IntPoint rim_toward(const Oval& oval, int x, int y)
{
    const float ux = (static_cast<float>(x) - oval.cx) / oval.rx;
    const float uy = (static_cast<float>(y) - oval.cy) / oval.ry;
    const float length = std::sqrt(ux * ux + uy * uy);
    // The centre has no direction, and dividing by length would fail.
    if (length == 0)
        return IntPoint{round_half_away(oval.cx), round_half_away(oval.cy)};
    return IntPoint{round_half_away(oval.cx + ux / length * oval.rx),
                    round_half_away(oval.cy + uy / length * oval.ry)};
}

}  // namespace zeb
