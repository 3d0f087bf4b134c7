// The colour swatches of the draw-tools dialog: eleven standard colours and a custom one in
// each group. Clicking a standard swatch chooses its colour; the custom swatch asks the
// colour dialog.
#include "core/dialog/ctools_swatches.h"

#include "core/window/alive.h"
#include "core/window/resource_window.h"
#include "zeb/attr.h"
#include "zeb/dm.h"
#include "zeb/dwin.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb::ctools {

namespace {

constexpr long kEveryEvent = -1;
constexpr COLOR kRgbBits = 0xFFFFFF;

// The swatch resources of the pen, brush and foreground groups, and of the background group;
// the custom swatch follows the eleven standard ones.
constexpr long kFrontSwatches = 9069;
constexpr long kBackSwatches = 9081;
constexpr long kCustomOffset = 11;
// The resources are in the order of the colours' names; this is where each standard colour,
// in the dialog's order, finds its swatch.
constexpr long kSwatchOffset[kStandardColors] = {8, 2, 3, 9, 10, 6, 0, 4, 5, 7, 1};

constexpr int group_index(SwatchGroup group)
{
    return static_cast<int>(group);
}

constexpr bool same_rgb(COLOR a, COLOR b)
{
    return (a & kRgbBits) == (b & kRgbBits);
}

RECT inset(RECT r, short by)
{
    return RECT{static_cast<short>(r.top + by), static_cast<short>(r.left + by),
                static_cast<short>(r.bottom - by), static_cast<short>(r.right - by)};
}

void set_pen(WINDOW win, short width, int pattern, int style, COLOR color)
{
    const CPEN pen{width, pattern, style, color};
    zebk_dwin_set_cpen(win, &pen);
}

void set_brush(WINDOW win, int pattern, COLOR color)
{
    const CBRUSH brush{pattern, color};
    zebk_dwin_set_cbrush(win, &brush);
}

void invalidate(WINDOW win)
{
    if (win != nullptr && is_live_window(win))
        zebk_dwin_invalidate_rect(win, nullptr);
}

int find(const WINDOW* windows, int count, WINDOW win)
{
    for (int i = 0; i < count; ++i) {
        if (windows[i] == win)
            return i;
    }
    return -1;
}

bool any_selected(const CtoolsDialog& dialog, int group)
{
    for (int i = 0; i < kStandardColors; ++i) {
        if (dialog.selected[group * kStandardColors + i] != FALSE)
            return true;
    }
    return false;
}

void deselect_group(CtoolsDialog& dialog, int group)
{
    for (int i = 0; i < kStandardColors; ++i)
        dialog.selected[group * kStandardColors + i] = FALSE;
}

void redraw_group(const CtoolsDialog& dialog, int group)
{
    for (int i = 0; i < kStandardColors; ++i)
        invalidate(dialog.swatches[group * kStandardColors + i]);
    invalidate(dialog.custom[group]);
    if (group == group_index(SwatchGroup::brush))
        redraw_patterns(dialog);
}

void paint_swatch(CtoolsDialog& dialog, WINDOW swatch, int index)
{
    const COLOR back = background_color();
    zebv_dwin_clear(swatch, back);
    const COLOR color = dialog.standard[index % kStandardColors];
    RECT client{};
    zebk_vobj_get_client_rect(swatch, &client);
    set_pen(swatch, 1, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK);
    set_brush(swatch, PATTERN_SOLID, color);
    const RECT inside = inset(client, 2);
    zebk_dwin_draw_rect(swatch, &inside);

    set_brush(swatch, PATTERN_HOLLOW, color);
    if (dialog.selected[index] != FALSE) {
        set_pen(swatch, 2, PATTERN_SOLID, PEN_STYLE_SOLID,
                same_rgb(color, COLOR_BLACK) ? COLOR_WHITE : COLOR_BLACK);
        zebk_dwin_draw_rect(swatch, &client);
        group_color(dialog, static_cast<SwatchGroup>(index / kStandardColors)) = color;
        return;
    }
    set_pen(swatch, 2, PATTERN_SOLID, PEN_STYLE_SOLID, back);
    zebk_dwin_draw_rect(swatch, &client);
    if (same_rgb(color, back)) {
        // A swatch of the background's colour would vanish: a dashed ring marks its edge.
        set_pen(swatch, 1, PATTERN_SOLID, PEN_STYLE_DASHED, ~back & kRgbBits);
        zebk_dwin_draw_rect(swatch, &client);
    }
}

void choose_swatch(CtoolsDialog& dialog, int index)
{
    const int group = index / kStandardColors;
    int previous = -1;
    for (int i = 0; i < kStandardColors; ++i) {
        if (dialog.selected[group * kStandardColors + i] != FALSE)
            previous = group * kStandardColors + i;
    }
    deselect_group(dialog, group);
    dialog.selected[index] = TRUE;
    group_color(dialog, static_cast<SwatchGroup>(group)) = dialog.standard[index % kStandardColors];
    invalidate(dialog.custom[group]);
    invalidate(dialog.swatches[index]);
    if (previous >= 0 && previous != index)
        invalidate(dialog.swatches[previous]);
    if (group == group_index(SwatchGroup::brush))
        redraw_patterns(dialog);
}

void paint_custom(CtoolsDialog& dialog, WINDOW swatch, int group)
{
    zebv_dwin_clear(swatch, background_color());
    RECT client{};
    zebk_vobj_get_client_rect(swatch, &client);
    const COLOR fill = any_selected(dialog, group)
                           ? COLOR_WHITE
                           : group_color(dialog, static_cast<SwatchGroup>(group));
    set_pen(swatch, 1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK);
    set_brush(swatch, PATTERN_SOLID, fill);
    const RECT inside = inset(client, 1);
    zebk_dwin_draw_rect(swatch, &inside);
    zebk_dwin_set_fore_color(swatch, COLOR_BLACK);
    zebk_dwin_set_back_color(swatch, fill);
    zebk_dwin_draw_text(swatch, 7, 17, "More", -1);
}

void ask_custom(CtoolsDialog& dialog, int group)
{
    COLOR color = group_color(dialog, static_cast<SwatchGroup>(group));
    if (zebv_dm_post_color_sel(&color, 0) == FALSE)
        return;
    group_color(dialog, static_cast<SwatchGroup>(group)) = color;
    deselect_group(dialog, group);
    redraw_group(dialog, group);
}

}  // namespace

CtoolsDialog& dialog_of(WINDOW win)
{
    return *static_cast<CtoolsDialog*>(reinterpret_cast<WINDOW_HEAD*>(win)->app_data);
}

COLOR& group_color(CtoolsDialog& dialog, SwatchGroup group)
{
    switch (group) {
        case SwatchGroup::pen:
            return dialog.work.pen.color;
        case SwatchGroup::brush:
            return dialog.work.brush.color;
        case SwatchGroup::foreground:
            return dialog.work.fore_color;
        case SwatchGroup::background:
            break;
    }
    return dialog.work.back_color;
}

COLOR background_color()
{
    return static_cast<COLOR>(zebk_vobj_get_attr(nullptr, ATTR_BACK_COLOR));
}

void create_swatches(CtoolsDialog& dialog, WINDOW face, SwatchGroup group)
{
    const int g = group_index(group);
    const long base = group == SwatchGroup::background ? kBackSwatches : kFrontSwatches;
    for (int i = 0; i < kStandardColors; ++i) {
        dialog.swatches[g * kStandardColors + i] =
            create_resource_window(base + kSwatchOffset[i], face, kEveryEvent,
                                   &zebvi_ctools_swatch_event_handler, &dialog);
    }
    dialog.custom[g] = create_resource_window(base + kCustomOffset, face, kEveryEvent,
                                              &zebvi_ctools_custom_event_handler, &dialog);
}

void reselect(CtoolsDialog& dialog, SwatchGroup group)
{
    const int g = group_index(group);
    deselect_group(dialog, g);
    const COLOR color = group_color(dialog, group);
    for (int i = 0; i < kStandardColors; ++i) {
        if (same_rgb(dialog.standard[i], color)) {
            dialog.selected[g * kStandardColors + i] = TRUE;
            break;
        }
    }
    redraw_group(dialog, g);
}

void redraw_patterns(const CtoolsDialog& dialog)
{
    if (dialog.brush_face != nullptr && is_live_window(dialog.brush_face))
        zebk_dwin_invalidate_rect(dialog.brush_face, &kPatternArea);
}

}  // namespace zeb::ctools

namespace zeb {

long zebvi_ctools_swatch_event_handler(WINDOW swatch, EVENT* event)
{
    CtoolsDialog& dialog = ctools::dialog_of(swatch);
    const int index = ctools::find(dialog.swatches, kSwatches, swatch);
    switch (event->type) {
        case E_UPDATE:
            if (index >= 0)
                ctools::paint_swatch(dialog, swatch, index);
            return 0;
        case E_MOUSE_DOWN:
            if (index >= 0)
                ctools::choose_swatch(dialog, index);
            return 0;
        case E_CLOSE:
            zebk_vobj_destroy(swatch);
            return 0;
        default:
            return 0;
    }
}

long zebvi_ctools_custom_event_handler(WINDOW swatch, EVENT* event)
{
    CtoolsDialog& dialog = ctools::dialog_of(swatch);
    const int group = ctools::find(dialog.custom, kSwatchGroups, swatch);
    if (group < 0)
        return 0;
    switch (event->type) {
        case E_UPDATE:
            ctools::paint_custom(dialog, swatch, group);
            return 0;
        case E_MOUSE_DOWN:
            ctools::ask_custom(dialog, group);
            return 0;
        default:
            return 0;
    }
}

}  // namespace zeb
