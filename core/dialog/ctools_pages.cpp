// The four pages of the draw-tools dialog: pen, brush, colours and the advanced settings.
// Each edits the dialog's working copy; its Reset button takes its values from the caller's
// tools again.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/dialog/ctools_dialog.h"
#include "core/dialog/ctools_swatches.h"
#include "core/error/report.h"
#include "core/window/alive.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/errmsg.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/win.h"

namespace zeb {

namespace {

constexpr MSG_ID kBadValue = 0x01250001;
constexpr MSG_ID kValueTooHigh = 0x01250003;

constexpr int kReset = 1;

// Pen page.
constexpr int kWidthField = 2;
constexpr int kFirstStyle = 7;
constexpr int kLastStyle = 9;
constexpr int kFirstPattern = 11;
constexpr int kLastPattern = 13;
constexpr int kPatternLabel = 14;
constexpr int kPenPatterns[] = {PATTERN_HOLLOW, PATTERN_RUBBER, PATTERN_SOLID};
constexpr long kWidestPen = 32767;
constexpr long kWidthText = 32;

// Colour page: the labels of the two groups.
constexpr int kForegroundLabel = 2;
constexpr int kBackgroundLabel = 3;
constexpr long kForegroundPages = kCtoolsForeground | kCtoolsPenBrushColors | kCtoolsEverything;
constexpr long kBackgroundPages = kCtoolsBackground | kCtoolsPenBrushColors | kCtoolsEverything;

// Advanced page.
constexpr int kModeList = 3;
constexpr int kOpaqueBox = 4;
constexpr int kFirstModeName = 31410;
constexpr int kLastModeName = 31417;

bool pen_patterns_shown(const CtoolsDialog& d)
{
    return (d.pages & (kCtoolsPenPattern | kCtoolsEverything)) != 0;
}

void clear_face(WINDOW face)
{
    zebv_dwin_clear(face, ctools::background_color());
}

// The width field's text as a number; any value above the widest pen counts as one more.
long width_of(const char* text)
{
    long value = 0;
    for (const char* p = text; *p != '\0' && value <= kWidestPen; ++p) {
        if (*p >= '0' && *p <= '9')
            value = value * 10 + (*p - '0');
    }
    return value;
}

void show_width(WINDOW face, long width)
{
    if (WINDOW field = zebk_win_get_ctl(face, kWidthField)) {
        char text[kWidthText];
        std::snprintf(text, sizeof text, "%ld", width);
        zebk_vobj_set_title(field, text);
    }
}

// Takes the field's width into the working copy; a width of 0 or above the widest pen is
// refused, and the field then shows 1, selected, for the user to type over.
void validate_width(CtoolsDialog& d, WINDOW face)
{
    WINDOW field = zebk_win_get_ctl(face, kWidthField);
    if (field == nullptr)
        return;
    char text[kWidthText] = "";
    zebk_vobj_get_title(field, text, sizeof text);
    long width = width_of(text);
    const MSG_ID refused = width > kWidestPen ? kValueTooHigh : width == 0 ? kBadValue : 0;
    if (refused != 0) {
        ZEB_REPORT(nullptr, SEV_ERROR, refused);
        width = 1;
        if (!is_live_window(field))
            return;
        zebk_vobj_set_title(field, "1");
        zebk_ctl_set_text_sel(field, 0, 1);
    }
    d.work.pen.width = static_cast<short>(width);
}

// Only digits stay in the width field.
void keep_digits(WINDOW field)
{
    char text[256] = "";
    if (zebk_vobj_get_title(field, text, sizeof text) == nullptr)
        return;
    char digits[sizeof text] = "";
    std::size_t n = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits[n++] = *p;
    }
    digits[n] = '\0';
    if (std::strcmp(digits, text) == 0)
        return;
    zebk_vobj_set_title(field, digits);
    const long end = static_cast<long>(n);
    zebk_ctl_set_text_sel(field, end, end);
}

void show_pen_choices(const CtoolsDialog& d, WINDOW face)
{
    if (d.work.pen.style >= 0 && d.work.pen.style <= kLastStyle - kFirstStyle)
        zebvi_ctools_check_radio(face, kFirstStyle + d.work.pen.style, kFirstStyle, kLastStyle);
    for (std::size_t i = 0; i < std::size(kPenPatterns); ++i) {
        if (kPenPatterns[i] == d.work.pen.pattern)
            zebvi_ctools_check_radio(face, kFirstPattern + static_cast<int>(i), kFirstPattern,
                                     kLastPattern);
    }
}

void create_pen_page(CtoolsDialog& d, WINDOW face)
{
    show_width(face, d.work.pen.width);
    validate_width(d, face);
    if (!is_live_window(face))
        return;
    ctools::create_swatches(d, face, SwatchGroup::pen);
    ctools::reselect(d, SwatchGroup::pen);
    show_pen_choices(d, face);
    if (!pen_patterns_shown(d)) {
        for (int id = kFirstPattern; id <= kPatternLabel; ++id) {
            if (WINDOW ctl = zebk_win_get_ctl(face, id))
                zebk_vobj_set_enabled(ctl, FALSE);
        }
    }
}

void pen_control(CtoolsDialog& d, WINDOW face, const EVENT& event)
{
    const int id = event.v.ctl.id;
    if (id == kWidthField) {
        const auto& edit = event.v.ctl.ctl.ctl_data.edit;
        if (edit.focus_change == FALSE)
            keep_digits(event.v.ctl.ctl.ctl_win);
        else if (edit.gaining == FALSE)
            validate_width(d, face);
    } else if (id >= kFirstStyle && id <= kLastStyle) {
        d.work.pen.style = id - kFirstStyle;
    } else if (id >= kFirstPattern && id <= kLastPattern && pen_patterns_shown(d)) {
        d.work.pen.pattern = kPenPatterns[id - kFirstPattern];
    } else if (id == kReset) {
        d.work.pen.width = d.tools->pen.width;
        d.work.pen.color = d.tools->pen.color;
        d.work.pen.style = d.tools->pen.style;
        if (pen_patterns_shown(d))
            d.work.pen.pattern = d.tools->pen.pattern;
        show_width(face, d.work.pen.width);
        show_pen_choices(d, face);
        ctools::reselect(d, SwatchGroup::pen);
    }
}

void paint_patterns(const CtoolsDialog& d, WINDOW face)
{
    const COLOR back = ctools::background_color();
    clear_face(face);
    zebk_dwin_set_back_color(face, back);
    for (int j = 0; j < kBrushPatterns; ++j) {
        const bool current = d.work.brush.pattern == d.brush_patterns[j + 1];
        const CPEN outline{static_cast<short>(current ? 2 : 1), PATTERN_SOLID, PEN_STYLE_SOLID,
                           COLOR_BLACK};
        const CBRUSH fill{d.brush_patterns[j + 1], d.work.brush.color};
        zebk_dwin_set_cpen(face, &outline);
        zebk_dwin_set_cbrush(face, &fill);
        zebk_dwin_draw_rect(face, &d.pattern_boxes[j]);
    }
}

bool inside(const RECT& r, POINT p)
{
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}

void brush_click(CtoolsDialog& d, POINT where)
{
    for (int j = 0; j < kBrushPatterns; ++j) {
        if (inside(d.pattern_boxes[j], where)) {
            d.work.brush.pattern = d.brush_patterns[j + 1];
            ctools::redraw_patterns(d);
            return;
        }
    }
}

void create_color_page(CtoolsDialog& d, WINDOW face)
{
    if ((d.pages & kForegroundPages) != 0) {
        ctools::create_swatches(d, face, SwatchGroup::foreground);
        ctools::reselect(d, SwatchGroup::foreground);
    } else if (WINDOW label = zebk_win_get_ctl(face, kForegroundLabel)) {
        zebk_vobj_set_title(label, "");
    }
    if ((d.pages & kBackgroundPages) != 0) {
        ctools::create_swatches(d, face, SwatchGroup::background);
        ctools::reselect(d, SwatchGroup::background);
    } else if (WINDOW label = zebk_win_get_ctl(face, kBackgroundLabel)) {
        zebk_vobj_set_title(label, "");
    }
}

void show_advanced(const CtoolsDialog& d, WINDOW face)
{
    if (WINDOW list = zebk_win_get_ctl(face, kModeList)) {
        if (d.work.mode >= 0 && d.work.mode < zebk_list_count_all(list))
            zebk_list_set_sel(list, d.work.mode, TRUE);
    }
    if (WINDOW box = zebk_win_get_ctl(face, kOpaqueBox))
        zebk_ctl_set_checked(box, d.work.opaque_text != FALSE ? TRUE : FALSE);
}

void create_advanced_page(const CtoolsDialog& d, WINDOW face)
{
    if (WINDOW list = zebk_win_get_ctl(face, kModeList)) {
        if (SLIST names = zebv_res_get_str_list(kFirstModeName, kLastModeName)) {
            zebk_list_add(list, -1, reinterpret_cast<const char*>(names));
            zebv_slist_destroy(names);
        }
    }
    show_advanced(d, face);
}

void advanced_control(CtoolsDialog& d, WINDOW face, int id)
{
    if (id == kModeList) {
        if (WINDOW list = zebk_win_get_ctl(face, kModeList)) {
            const int index = zebk_list_get_sel_index(list);
            if (index >= 0)
                d.work.mode = index;
        }
    } else if (id == kOpaqueBox) {
        if (WINDOW box = zebk_win_get_ctl(face, kOpaqueBox)) {
            zebk_ctl_set_checked(box, zebk_ctl_is_checked(box) != FALSE ? FALSE : TRUE);
            d.work.opaque_text = zebk_ctl_is_checked(box) != FALSE ? TRUE : FALSE;
        }
    } else if (id == kReset) {
        d.work.mode = d.tools->mode;
        d.work.opaque_text = d.tools->opaque_text;
        show_advanced(d, face);
    }
}

}  // namespace

long zebvi_ctools_pen_event_handler(WINDOW face, EVENT* event)
{
    CtoolsDialog& d = ctools::dialog_of(face);
    switch (event->type) {
        case E_CREATE:
            create_pen_page(d, face);
            return 0;
        case E_UPDATE:
            clear_face(face);
            return 0;
        case E_CONTROL:
            pen_control(d, face, *event);
            return 0;
        default:
            return 0;
    }
}

long zebvi_ctools_brush_event_handler(WINDOW face, EVENT* event)
{
    CtoolsDialog& d = ctools::dialog_of(face);
    switch (event->type) {
        case E_CREATE:
            ctools::create_swatches(d, face, SwatchGroup::brush);
            ctools::reselect(d, SwatchGroup::brush);
            return 0;
        case E_UPDATE:
            paint_patterns(d, face);
            return 0;
        case E_MOUSE_DOWN:
            brush_click(d, event->v.mouse.where);
            return 0;
        case E_CONTROL:
            if (event->v.ctl.id == kReset) {
                d.work.brush = d.tools->brush;
                ctools::reselect(d, SwatchGroup::brush);
            }
            return 0;
        default:
            return 0;
    }
}

long zebvi_ctools_color_event_handler(WINDOW face, EVENT* event)
{
    CtoolsDialog& d = ctools::dialog_of(face);
    switch (event->type) {
        case E_CREATE:
            create_color_page(d, face);
            return 0;
        case E_UPDATE:
            clear_face(face);
            return 0;
        case E_CONTROL:
            if (event->v.ctl.id == kReset) {
                d.work.fore_color = d.tools->fore_color;
                d.work.back_color = d.tools->back_color;
                ctools::reselect(d, SwatchGroup::foreground);
                ctools::reselect(d, SwatchGroup::background);
            }
            return 0;
        default:
            return 0;
    }
}

long zebvi_ctools_advanced_event_handler(WINDOW face, EVENT* event)
{
    CtoolsDialog& d = ctools::dialog_of(face);
    switch (event->type) {
        case E_CREATE:
            create_advanced_page(d, face);
            return 0;
        case E_UPDATE:
            clear_face(face);
            return 0;
        case E_CONTROL:
            advanced_control(d, face, event->v.ctl.id);
            return 0;
        default:
            return 0;
    }
}

}  // namespace zeb
