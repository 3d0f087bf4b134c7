// The standard pens and brushes, and clearing a window with a colour.
#include "zeb/dwin.h"
#include "zeb/win.h"

namespace {

constexpr CPEN kPens[] = {
    {0, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK},
    {0, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK},
    {0, PATTERN_RUBBER, PEN_STYLE_SOLID, COLOR_BLACK},
    {0, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_WHITE},
};
constexpr int kPenCount = static_cast<int>(sizeof kPens / sizeof kPens[0]);

constexpr CBRUSH kBrushes[] = {{PATTERN_SOLID, COLOR_BLACK}, {PATTERN_SOLID, COLOR_WHITE}};

constexpr int kHollowPen = 2;

// Pens are numbered from 1, and the numbers go round: 0 is the last pen, 5 the first.
const CPEN& standard_pen(int n)
{
    return kPens[((n - 1) % kPenCount + kPenCount) % kPenCount];
}

}  // namespace

extern "C" {

ZEB_API void zebv_dwin_set_std_cpen(WINDOW win, int n)
{
    zebk_dwin_set_cpen(win, &standard_pen(n));
}

ZEB_API void zebv_dwin_set_std_cbrush(WINDOW win, int n)
{
    zebk_dwin_set_cbrush(win, &kBrushes[n & 1]);
}

ZEB_API void zebv_dwin_clear(WINDOW win, COLOR color)
{
    CTOOLS saved{};
    zebk_dwin_get_draw_ctools(win, &saved);
    CTOOLS filling = saved;
    filling.brush = CBRUSH{PATTERN_SOLID, color};
    filling.mode = DRAW_MODE_COPY;
    zebk_dwin_set_draw_ctools(win, &filling);
    zebv_dwin_set_std_cpen(win, kHollowPen);
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    zebk_dwin_draw_rect(win, &client);
    zebk_dwin_set_draw_ctools(win, &saved);
}

}  // extern "C"
