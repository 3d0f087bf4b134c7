// The standard pens and brushes, chosen by number.
#include "zeb/dwin.h"

namespace {

constexpr CPEN kStandardPens[] = {
    {0, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK},
    {0, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK},
    {0, PATTERN_RUBBER, PEN_STYLE_SOLID, COLOR_BLACK},
    {0, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_WHITE},
};

constexpr CBRUSH kStandardBrushes[] = {
    {PATTERN_SOLID, COLOR_BLACK},
    {PATTERN_SOLID, COLOR_WHITE},
};

}  // namespace

extern "C" {

ZEB_API void zebv_dwin_set_std_cpen(WINDOW win, int number)
{
    // Pens 1 to 4 repeat in both directions: 0 is pen 4 and 5 is pen 1.
    const long index = ((static_cast<long>(number) - 1) % 4 + 4) % 4;
    zebk_dwin_set_cpen(win, &kStandardPens[index]);
}

ZEB_API void zebv_dwin_set_std_cbrush(WINDOW win, int number)
{
    zebk_dwin_set_cbrush(win, &kStandardBrushes[number & 1]);
}

}  // extern "C"
