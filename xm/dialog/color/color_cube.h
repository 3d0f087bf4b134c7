// The picture of the colour dialog: the white corner of the RGB cube, three faces that meet in
// white, drawn point by point on a grid rotated for each face.
#pragma once

namespace zeb::color_cube {

// The size of the picture and its grid for a picture as wide as the red scroll bar: n points
// along each edge of a face and the white corner at (x0, y0).
struct Geometry {
    int width;   // Xh
    int height;  // Yh
    int n;
    int x0;
    int y0;
};

Geometry geometry(int width);

// A face of the cube, named by the channel that is 255 all over it.
enum Face { kRed = 0, kGreen = 1, kBlue = 2 };
constexpr int kFaces = 3;

// A point of a face and its colour, 0xRRGGBB.
struct Point {
    int x;
    int y;
    Face face;
    unsigned long rgb;
};

// Calls the visitor for every point of the faces, green face first, then red and blue, as
// the grid gives them: points may fall outside the picture and are for the caller to drop.
// Nothing for a grid of fewer than 2 points, whose colour steps would divide by zero.
using PointVisitor = void (*)(const Point& point, void* data);
void for_each_point(const Geometry& g, PointVisitor visit, void* data);

}  // namespace zeb::color_cube
