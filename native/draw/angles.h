// The geometry of ovals, pies and arcs: the box of a rectangle's outline and the X angles of
// the rays toward two points.
#pragma once

#include "zeb/types.h"

namespace zeb {

// The box that a figure's outline runs around: (left, top) and the width and height between
// the first and the last pixel, never negative.
struct Box {
    int left;
    int top;
    int width;
    int height;

    bool empty() const { return width == 0 || height == 0; }
};

Box outline_box(const RECT& rect);

// A number rounded to the nearest integer, halves away from zero.
int round_half_away(double value);

// The oval inscribed in a box.
struct Oval {
    float cx;
    float cy;
    float rx;
    float ry;
};

Oval oval_of(const Box& box);

// The angle in degrees (0 to 360) of the ray from the oval's centre toward the point, measured
// counter-clockwise on screen and stretched to the oval; 360 for a point at the centre.
float angle_toward(const Oval& oval, int x, int y);

// Start and extent in X's 1/64 degree of the arc that runs counter-clockwise from the ray
// toward the start point to the ray toward the stop point.
struct ArcAngles {
    int start;
    int extent;
};

ArcAngles arc_angles(const Oval& oval, int start_x, int start_y, int stop_x, int stop_y);

// Where the ray from the oval's centre toward the point meets the oval; the centre itself for
// the centre.
struct IntPoint {
    int x;
    int y;
};

IntPoint rim_toward(const Oval& oval, int x, int y);

}  // namespace zeb
