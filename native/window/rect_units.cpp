// Rectangles given in character cells or dialog units.
#include "core/error/report.h"
#include "zeb/win.h"

namespace {

// A character cell of the system font, in pixels.
constexpr int kCellWidth = 6;
constexpr int kCellHeight = 13;

enum Units { kPixels = 0, kDialogUnits = 2 };

// The arithmetic is signed 16-bit, as the rectangle's fields are.
short scaled(short value, int numerator, int rounding, int denominator)
{
    const auto product = static_cast<short>(value * numerator + rounding);
    return static_cast<short>(product / denominator);
}

}  // namespace

extern "C" {

ZEB_API void zebk_rect_to_pixels(RECT* rect, int units)
{
    ZEB_REQUIRE(rect != nullptr && rect->bottom >= rect->top && rect->right >= rect->left,
                0x0034970E);
    if (units == kPixels)
        return;
    if (units == kDialogUnits) {
        // A dialog unit is a quarter of a cell wide and an eighth of it high.
        rect->left = scaled(rect->left, kCellWidth, 2, 4);
        rect->right = scaled(rect->right, kCellWidth, 2, 4);
        rect->top = scaled(rect->top, kCellHeight, 4, 8);
        rect->bottom = scaled(rect->bottom, kCellHeight, 4, 8);
        return;
    }
    rect->left = scaled(rect->left, kCellWidth, 0, 1);
    rect->right = scaled(rect->right, kCellWidth, 0, 1);
    rect->top = scaled(rect->top, kCellHeight, 0, 1);
    rect->bottom = scaled(rect->bottom, kCellHeight, 0, 1);
}

}  // extern "C"
