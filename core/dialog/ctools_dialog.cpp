// The draw-tools dialog itself: its notebook, one tab for each page the caller asked for, and
// the OK and Cancel buttons below it.
#include "core/dialog/ctools_dialog.h"

#include <iterator>

#include "core/dialog/ctools_swatches.h"
#include "core/window/alive.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/image.h"
#include "zeb/notebk.h"
#include "zeb/res.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb {

namespace {

constexpr long kEveryEvent = -1;
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kNotebook = 1001;
constexpr short kButtonBand = 50;  // below the notebook, for OK and Cancel
constexpr long kTitleSize = 64;

constexpr COLOR kStandardOrder[kStandardColors] = {
    COLOR_MAGENTA, COLOR_BLUE,   COLOR_CYAN, COLOR_RED,    COLOR_YELLOW, COLOR_GREEN,
    COLOR_BLACK,   COLOR_DKGRAY, COLOR_GRAY, COLOR_LTGRAY, COLOR_WHITE,
};

// The brush page's eight pattern boxes, two rows of four.
constexpr short kBoxTops[] = {150, 190};
constexpr short kBoxLefts[] = {20, 70, 120, 170};
constexpr short kBoxWidth = 40;
constexpr short kBoxHeight = 30;

struct PageKind {
    long flags;  // any of them shows the page
    long face;   // window resource of the face
    EVENT_HANDLER handler;
    long title;  // string resource of the tab title
    const char* default_title;
    long image;  // image resource of the tab, 0 none
    const char* page_title;
};

constexpr PageKind kPageKinds[] = {
    {kCtoolsPen | kCtoolsPenPattern | kCtoolsPenBrushColors | kCtoolsEverything, 9065,
     &zebvi_ctools_pen_event_handler, 31419, "PEN", 9093, "Page 0"},
    {kCtoolsBrush | kCtoolsPenBrushColors | kCtoolsEverything, 9066,
     &zebvi_ctools_brush_event_handler, 31420, "BRUSH", 9094, "Page 1"},
    {kCtoolsForeground | kCtoolsBackground | kCtoolsPenBrushColors | kCtoolsEverything, 9067,
     &zebvi_ctools_color_event_handler, 31421, "COLOR", 0, "Page 1"},
    {~(kCtoolsAdvanced - 1), 9068, &zebvi_ctools_advanced_event_handler, 31422, "ADVANCED", 0,
     "Page 1"},
};

void start_work(CtoolsDialog& d)
{
    for (BOOLEAN& s : d.selected)
        s = FALSE;
    for (WINDOW& w : d.swatches)
        w = nullptr;
    for (WINDOW& w : d.custom)
        w = nullptr;
    d.notebook = nullptr;
    d.pen_face = nullptr;
    d.brush_face = nullptr;
    d.result = FALSE;
    d.work = *d.tools;
    for (int i = 0; i < kStandardColors; ++i)
        d.standard[i] = kStandardOrder[i];
    for (int i = 0; i <= kBrushPatterns; ++i)
        d.brush_patterns[i] = i;
    for (int j = 0; j < kBrushPatterns; ++j) {
        const short top = kBoxTops[j / 4];
        const short left = kBoxLefts[j % 4];
        d.pattern_boxes[j] = RECT{top, left, static_cast<short>(top + kBoxHeight),
                                  static_cast<short>(left + kBoxWidth)};
    }
}

// The tab's title from its string, or its own name when the string is missing or empty.
void add_tab(WINDOW notebook, short tab, const PageKind& kind)
{
    char title[kTitleSize] = "";
    if (zebvi_res_find_str(kind.title, title, sizeof title) < 0 || title[0] == '\0')
        zebv_notebk_add_tab(notebook, tab, kind.default_title, nullptr);
    else
        zebv_notebk_add_tab(notebook, tab, title, nullptr);
    if (kind.image != 0) {
        if (IMAGE image = zebv_res_get_image(static_cast<int>(kind.image))) {
            zebv_notebk_set_tab_image(notebook, tab, image);
            zebv_image_destroy(image);
        }
    }
}

WINDOW add_page(CtoolsDialog& d, WINDOW notebook, short tab, const PageKind& kind)
{
    add_tab(notebook, tab, kind);
    zebv_notebk_add_page(notebook, tab, 0, kind.page_title, &d);
    win_def* def = zebv_res_get_win_def(static_cast<int>(kind.face));
    if (def == nullptr)
        return nullptr;
    WINDOW face = zebv_notebk_create_face_def(notebook, tab, 0, def, kEveryEvent, kind.handler, &d);
    zebv_res_free_win_def(def);
    return face;
}

void build(CtoolsDialog& d, WINDOW dialog)
{
    start_work(d);
    RECT area{};
    zebk_vobj_get_client_rect(dialog, &area);
    area.bottom = static_cast<short>(area.bottom - kButtonBand);
    WINDOW notebook =
        zebk_ctl_create(WC_NOTEBOOK, &area, "Notebook", dialog, 0, nullptr, kNotebook);
    if (notebook == nullptr)
        return;
    d.notebook = notebook;
    short tab = 0;
    for (std::size_t k = 0; k < std::size(kPageKinds); ++k) {
        const PageKind& kind = kPageKinds[k];
        if ((d.pages & kind.flags) == 0)
            continue;
        WINDOW face = add_page(d, notebook, tab, kind);
        if (!is_live_window(dialog) || !is_live_window(notebook))
            return;
        if (k == 0)
            d.pen_face = face;
        else if (k == 1)
            d.brush_face = face;
        ++tab;
    }
    if (tab > 0)
        zebv_notebk_set_front_page(notebook, 0, 0);
}

}  // namespace

long zebvi_ctools_dlg_event_handler(WINDOW dialog, EVENT* event)
{
    CtoolsDialog& d = ctools::dialog_of(dialog);
    switch (event->type) {
        case E_CREATE:
            build(d, dialog);
            return 0;
        case E_UPDATE:
            zebv_dwin_clear(dialog, ctools::background_color());
            return 0;
        case E_CONTROL:
            if (event->v.ctl.id == kOk) {
                *d.tools = d.work;
                d.result = TRUE;
                zebk_vobj_destroy(dialog);
            } else if (event->v.ctl.id == kCancel) {
                zebk_vobj_destroy(dialog);
            }
            return 0;
        case E_CLOSE:
            zebk_vobj_destroy(dialog);
            return 0;
        default:
            return 0;
    }
}

void zebvi_ctools_check_radio(WINDOW win, int id, int first, int last)
{
    WINDOW buttons[16] = {};
    int count = 0;
    for (int i = first; i <= last && count < static_cast<int>(std::size(buttons)); ++i)
        buttons[count++] = zebk_win_get_ctl(win, i);
    WINDOW chosen = zebk_win_get_ctl(win, id);
    if (chosen != nullptr)
        zebk_ctl_check_radio_button(chosen, buttons, count);
}

}  // namespace zeb
