// The grid of the colour cube's faces. Each face is an n by n grid; the green and blue faces
// are sheared by 45 degrees above and below the corner, the red face is the grid rotated by
// 135 degrees, which leaves gaps that a second point half a pixel away closes.
#include "xm/dialog/color/color_cube.h"

#include <cmath>

namespace zeb::color_cube {

namespace {

constexpr double kPi = 3.1415926535;

unsigned long rgb(int red, int green, int blue)
{
    return (static_cast<unsigned long>(red) << 16) | (static_cast<unsigned long>(green) << 8) |
           static_cast<unsigned long>(blue);
}

int channel(double step, double steps)
{
    return static_cast<int>(255.0 - 255.0 * step / steps);
}

}  // namespace

Geometry geometry(int width)
{
    const double s = std::sin(kPi / 4);
    const int n = static_cast<int>((width - 20) / (2 * s + 1));
    return Geometry{width, static_cast<int>(2 * n * s + 20), n, static_cast<int>(2 * n * s + 10),
                    static_cast<int>(n * s + 10)};
}

void for_each_point(const Geometry& g, PointVisitor visit, void* data)
{
    if (g.n < 2)
        return;
    const double s = std::sin(kPi / 4);
    const double c = std::cos(3 * kPi / 4);
    const double t = std::sin(3 * kPi / 4);
    const double n = g.n;
    const double x0 = g.x0;
    const double y0 = g.y0;
    for (int i = 0; i < g.n; ++i) {
        for (int j = 0; j < g.n; ++j) {
            const double js = j * s;
            visit(Point{static_cast<int>(x0 + i - js), static_cast<int>(y0 - js), kGreen,
                        rgb(channel(i, n - 1), 255, channel(j, n - 1))},
                  data);

            const double rx = std::rint(c * i) - std::rint(t * j);
            const double ry = std::rint(t * i) + std::rint(c * j);
            const unsigned long red_face = rgb(255, channel(j, n), channel(i, n));
            visit(Point{static_cast<int>(x0 + rx), static_cast<int>(y0 - ry), kRed, red_face},
                  data);
            visit(Point{static_cast<int>(x0 + rx - 0.7071), static_cast<int>(y0 - (ry - 0.7071)),
                        kRed, red_face},
                  data);

            visit(Point{static_cast<int>(x0 + i - js), static_cast<int>(y0 + js), kBlue,
                        rgb(channel(i, n), channel(j, n), 255)},
                  data);
        }
    }
}

}  // namespace zeb::color_cube
