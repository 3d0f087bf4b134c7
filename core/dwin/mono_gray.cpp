// The grey that stands for a colour on a one-bit screen, by the colour's brightness.
#include "zeb/dwin.h"

namespace {

struct Shade {
    long below;  // brightness, 0 to 65535
    COLOR shade;
};

constexpr Shade kShades[] = {{22000, COLOR_DKGRAY}, {44000, COLOR_GRAY}};
constexpr COLOR kBrightest = COLOR_LTGRAY;

// Named colours that a one-bit screen shows as they are.
constexpr COLOR kKept[] = {COLOR_DKGRAY, COLOR_GRAY, COLOR_LTGRAY, COLOR_BLACK, COLOR_WHITE};

// The mean of the channels blended with their luminance, both scaled to 16 bits.
long brightness(COLOR color)
{
    const long r = static_cast<long>((color >> 16) & 0xFF);
    const long g = static_cast<long>((color >> 8) & 0xFF);
    const long b = static_cast<long>(color & 0xFF);
    const auto luminance =
        static_cast<long>(0.3 * 257 * static_cast<double>(r) + 0.59 * 257 * static_cast<double>(g) +
                          0.11 * 257 * static_cast<double>(b));
    return ((r + g + b) * 257 / 3 * 25 + luminance * 75) / 100;
}

}  // namespace

extern "C" {

ZEB_API COLOR zebv_dwin_mono_gray_color(WINDOW, COLOR color)
{
    for (const COLOR kept : kKept) {
        if (color == kept)
            return color;
    }
    if (color == 0xFFFFFF)
        return COLOR_WHITE;
    if (color == 0)
        return COLOR_BLACK;
    const long e = brightness(color);
    for (const Shade& s : kShades) {
        if (e < s.below)
            return s.shade;
    }
    return kBrightest;
}

}  // extern "C"
